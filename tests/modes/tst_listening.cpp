// Listening from the learner's side: a whole series, the boxes after each
// verdict, the check screen with its grade and playable slots, NEXT, replay,
// and leaving through Exit.

#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "ui/Widgets.h"

#include "KeyTyping.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

namespace
{

QColor textColour(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

const QColor kGreen(0x00, 0xC0, 0x00); // &HC000
const QColor kRed(0xFF, 0x00, 0x00);   // &HFF

} // namespace

class ListeningTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wholeSeriesOfEleven();
    void confusedLetterMovesOnlyWhenPractised_data();
    void confusedLetterMovesOnlyWhenPractised();
    void setOfOneLetterAsksItElevenTimes();
    void eachHolderHandsOnItsCase_data();
    void eachHolderHandsOnItsCase();
    void replayOnlyQueuesTheSoundAgain();
    void slotsPlayOnTheCheckScreenOnly();
    void exitMidSeriesThenKeysThenStartAgain();
    void spaceIsDroppedAndEscReturnsToTheMenu();
    void emptySetLeavesTheMenu();

private:
    const Controls& c() const { return m_f->c(); }
    const PracticeState& s() const { return m_f->s(); }
    const ListeningMode& listening() const
    {
        return m_f->mode<ListeningMode>(PracticeMode::Listening);
    }
    // Lets the sound timer tick so the queued recording reaches the player.
    void settle()
    {
        if (!m_f->settle())
            QFAIL("the queued recording was never played");
    }
    QString lastPlayed() const { return m_f->lastPlayed(); }
    int boxOf(const QString& letter) const { return m_f->boxOf(letter); }
    void start();
    void answerRight();

    std::unique_ptr<WindowFixture> m_f;
};

void ListeningTest::init()
{
    // A fixed walk through the draws, so a series mixes new and judged letters.
    m_f = std::make_unique<WindowFixture>(
        Language::English,
        std::vector<double>{0.11, 0.52, 0.93, 0.27, 0.64, 0.05, 0.78, 0.39, 0.86, 0.17, 0.71});
    QVERIFY(m_f->show());
}

void ListeningTest::cleanup()
{
    m_f.reset();
}

void ListeningTest::start()
{
    QTest::mouseClick(c().cmdStart, Qt::LeftButton);
    settle();
}

void ListeningTest::answerRight()
{
    typeChar(listening().strCorrect());
    settle();
}

void ListeningTest::wholeSeriesOfEleven()
{
    c().chkNum->setChecked(true); // letters and digits
    start();
    QVERIFY(!c().fmeSetting->isVisible());
    QCOMPARE(QApplication::focusWidget(), c().Command1);
    QCOMPARE(c().lblGrade->text(), QStringLiteral("-"));
    QVERIFY(c().lblGrade->isVisible());
    QCOMPARE(c().Label3_12->text(), QStringLiteral("Your grade:"));
    QCOMPARE(c().Label9->text(), QStringLiteral("Listen to the sound and press the right key"));
    QVERIFY(c().Image10->isVisible());

    // Per answer: how it is typed. "right", "lower" (right in lower case),
    // "wrong" (another practised letter), "row" (a digit from the Czech row).
    const QStringList how = {"right", "wrong", "lower", "row",   "right", "wrong",
                             "lower", "right", "row",   "wrong", "right"};
    const QString row = QStringLiteral("éěščřžýáí"); // 0, 2..9 on the Czech row
    const QString rowDigits = QStringLiteral("023456789");
    for (int k = 0; k < 11; ++k) {
        QCOMPARE(listening().intSlot(), k);
        QVERIFY(listening().blnAwaiting());
        const QString asked = listening().strCorrect();
        QCOMPARE(lastPlayed(), "Files\\" + asked + ".wav");
        const int before = boxOf(asked);

        QString typed;
        QString shown;
        if (how[k] == "right") {
            typed = shown = asked;
        } else if (how[k] == "lower") {
            typed = asked.toLower();
            shown = asked;
        } else if (how[k] == "wrong") {
            typed = asked == "Q" ? "W" : "Q";
            shown = typed;
        } else {
            // Type the row character of a digit: right if the digit was asked.
            const qsizetype at = rowDigits.indexOf(asked);
            typed = at >= 0 ? row.mid(at, 1) : QStringLiteral("ě");
            shown = at >= 0 ? asked : QStringLiteral("2");
        }
        const bool right = shown == asked;
        typeChar(typed);

        ClickLabel* answer = c().Label5[k];
        ClickLabel* correction = c().Label5[k + 11];
        QVERIFY(answer->isVisible());
        QCOMPARE(answer->text(), shown);
        QCOMPARE(textColour(answer), right ? kGreen : kRed);
        QCOMPARE(correction->isVisible(), !right);
        if (!right)
            QCOMPARE(correction->text(), asked);

        // A new item goes to box 3 or 2; a judged one up one or down two.
        const int expected =
            before == 0 ? (right ? 3 : 2) : std::clamp(before + (right ? 1 : -2), 1, 5);
        QCOMPARE(boxOf(asked), expected);
        settle();
    }

    // The check screen.
    QVERIFY(!listening().blnAwaiting());
    QVERIFY(c().Label10->isVisible());
    QCOMPARE(c().Label10->text(), QStringLiteral("Check your answers and press NEXT>>"));
    QVERIFY(!c().Label9->isVisible());
    QVERIFY(!c().Image10->isVisible());
    QVERIFY(c().lblNext->isVisible());
    QCOMPARE(QApplication::focusWidget(), c().lblNext);
    QCOMPARE(c().lblNext->text(), QStringLiteral("NEXT >>"));
    for (ClickLabel* slot : c().Label5)
        QVERIFY(hasHandPointer(slot));
    QVERIFY(c().lblGrade->text() != QStringLiteral("-"));

    // No key counts after the eleventh answer.
    const qsizetype plays = m_f->player.paths.size();
    typeChar("A");
    typeChar("A", c().Command1);
    settle();
    QCOMPARE(m_f->player.paths.size(), plays);
    QCOMPARE(listening().intSlot(), 10);

    // NEXT starts the next series with the boxes as they stand.
    const engine::BoxScheduler boxesBefore = s().boxes;
    QTest::mouseClick(c().lblNext, Qt::LeftButton);
    settle();
    QCOMPARE(listening().intSlot(), 0);
    QVERIFY(listening().blnAwaiting());
    QVERIFY(!c().lblNext->isVisible());
    QVERIFY(c().Label9->isVisible());
    for (ClickLabel* slot : c().Label5) {
        QVERIFY(!slot->isVisible());
        QVERIFY(!hasHandPointer(slot));
    }
    QCOMPARE(s().boxes.intBoxCount, boxesBefore.intBoxCount);
    QCOMPARE(QApplication::focusWidget(), c().Command1);
}

void ListeningTest::confusedLetterMovesOnlyWhenPractised_data()
{
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confusedMoves");
    QTest::newRow("letter in the set") << false << "Q" << true;
    QTest::newRow("digit outside the set") << false << "5" << false;
    QTest::newRow("digit inside the set") << true << "5" << true;
}

void ListeningTest::confusedLetterMovesOnlyWhenPractised()
{
    QFETCH(bool, numbers);
    QFETCH(QString, typed);
    QFETCH(bool, confusedMoves);

    c().chkNum->setChecked(numbers);
    start();
    const QString asked = listening().strCorrect();
    QVERIFY2(asked != typed, "the scripted draws must ask another letter than the row types");
    const engine::BoxScheduler& boxes = s().boxes;
    const int askedItem = boxes.intLastItem;

    typeChar(typed);
    // The asked item drops first, then the confused one, to the end of box 2.
    QCOMPARE(boxes.intBoxCount[2], confusedMoves ? 2 : 1);
    QCOMPARE(boxes.intBoxItem[2][1], askedItem);
    if (confusedMoves)
        QCOMPARE(QString::fromStdString(boxes.strLetter[boxes.intBoxItem[2][2]]), typed);
    QCOMPARE(c().Label5[0]->text(), typed);
    QCOMPARE(c().Label5[11]->text(), asked);
}

void ListeningTest::setOfOneLetterAsksItElevenTimes()
{
    c().Check1->setChecked(true); // unchecks letters and numbers
    c().Text1->setText(QStringLiteral("q"));
    QVERIFY(!c().chkLet->isChecked());
    start();
    for (int k = 0; k < 11; ++k) {
        QCOMPARE(listening().strCorrect(), QStringLiteral("Q"));
        QCOMPARE(lastPlayed(), QStringLiteral("Files\\Q.wav"));
        answerRight();
    }
    QVERIFY(c().lblNext->isVisible());
    QCOMPARE(c().lblGrade->text(), QStringLiteral("1*")); // Q climbed to box 5
}

void ListeningTest::eachHolderHandsOnItsCase_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("strTyped"); // after the answer is judged
    QTest::addColumn<bool>("right");

    QTest::newRow("Exit button upper-cases") << "exit"
                                             << "q"
                                             << "Q" << true;
    QTest::newRow("window keeps the case") << "window"
                                           << "q"
                                           << "q" << true;
    QTest::newRow("Repeat keeps the case") << "repeat"
                                           << "q"
                                           << "q" << true;
    QTest::newRow("wrong letter shown in upper case") << "window"
                                                      << "b"
                                                      << "B" << false;
    QTest::newRow("number row answers its digit") << "exit"
                                                  << "ě"
                                                  << "2" << false;
}

void ListeningTest::eachHolderHandsOnItsCase()
{
    QFETCH(QString, holder);
    QFETCH(QString, typed);
    QFETCH(QString, strTyped);
    QFETCH(bool, right);

    c().Check1->setChecked(true);
    c().Text1->setText(QStringLiteral("q"));
    start();
    QWidget* target = c().Command1;
    if (holder == "window") {
        c().Command1->clearFocus();
        m_f->window->setFocus();
        target = m_f->window.get();
    } else if (holder == "repeat") {
        c().Command5->show(); // never shown by the program, but it routes keys
        c().Command5->setFocus();
        target = c().Command5;
    }
    typeChar(typed, target);

    // One answer, judged once; the next item is awaited at once.
    QCOMPARE(s().strTyped, strTyped);
    QCOMPARE(listening().intSlot(), 1);
    QVERIFY(listening().blnAwaiting());
    QCOMPARE(c().Label5[0]->text(), right ? QStringLiteral("Q") : strTyped);
    QCOMPARE(c().Label5[kAnswerSlots]->isHidden(), right);
}

void ListeningTest::replayOnlyQueuesTheSoundAgain()
{
    start();
    answerRight(); // so the boxes and the slot row hold something
    const engine::BoxScheduler before = s().boxes;
    const int slot = listening().intSlot();
    const qsizetype plays = m_f->player.paths.size();

    QTest::mouseClick(c().Image10, Qt::LeftButton);
    settle();
    QCOMPARE(m_f->player.paths.size(), plays + 1);
    QCOMPARE(lastPlayed(), "Files\\" + listening().strCorrect() + ".wav");
    QVERIFY(listening().blnAwaiting());
    QCOMPARE(listening().intSlot(), slot);
    QCOMPARE(s().boxes.intBoxCount, before.intBoxCount);
    QCOMPARE(c().lblGrade->text(), QStringLiteral("-"));
}

void ListeningTest::slotsPlayOnTheCheckScreenOnly()
{
    start();
    // Answer the first item wrong so a correction slot shows too.
    const QString first = listening().strCorrect();
    const QString wrong = first == "Q" ? "W" : "Q";
    typeChar(wrong);
    settle();

    // Before the check screen a shown slot is not playable.
    qsizetype plays = m_f->player.paths.size();
    QTest::mouseClick(c().Label5[0], Qt::LeftButton);
    settle();
    QCOMPARE(m_f->player.paths.size(), plays);

    for (int k = 1; k < 11; ++k)
        answerRight();
    QVERIFY(c().lblNext->isVisible());

    // The red slot plays what was typed, the slot beneath it the right letter.
    QTest::mouseClick(c().Label5[0], Qt::LeftButton);
    settle();
    QCOMPARE(lastPlayed(), "Files\\" + wrong + ".wav");
    QTest::mouseClick(c().Label5[11], Qt::LeftButton);
    settle();
    QCOMPARE(lastPlayed(), "Files\\" + first + ".wav");

    QTest::mouseClick(c().lblNext, Qt::LeftButton);
    settle();
    plays = m_f->player.paths.size();
    c().Label5[0]->show(); // even a slot on screen does nothing once unplayable
    QTest::mouseClick(c().Label5[0], Qt::LeftButton);
    settle();
    QCOMPARE(m_f->player.paths.size(), plays);
}

void ListeningTest::exitMidSeriesThenKeysThenStartAgain()
{
    start();
    answerRight();
    answerRight();
    QTest::mouseClick(c().Command1, Qt::LeftButton);
    QVERIFY(c().fmeSetting->isVisible());
    QVERIFY(listening().blnAwaiting()); // nothing was stopped

    const int slot = listening().intSlot();
    const qsizetype plays = m_f->player.paths.size();
    typeChar(listening().strCorrect());
    typeChar(listening().strCorrect(), c().Command1);
    settle();
    QCOMPARE(listening().intSlot(), slot);
    QVERIFY(listening().blnAwaiting());
    QVERIFY(!c().Label5[slot]->isVisible());
    QCOMPARE(m_f->player.paths.size(), plays);

    start();
    QCOMPARE(listening().intSlot(), 0);
    QCOMPARE(c().lblGrade->text(), QStringLiteral("-"));
    // The pool was rebuilt: every letter but the one just drawn waits in box 0.
    QCOMPARE(s().boxes.intBoxCount[0], 26);
    for (int b = 1; b <= 5; ++b)
        QCOMPARE(s().boxes.intBoxCount[b], 0);
}

void ListeningTest::spaceIsDroppedAndEscReturnsToTheMenu()
{
    start();
    QCOMPARE(QApplication::focusWidget(), c().Command1);
    QTest::keyClick(c().Command1, Qt::Key_Space);
    QVERIFY(!c().fmeSetting->isVisible());
    QVERIFY(listening().blnAwaiting());
    QCOMPARE(listening().intSlot(), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(c().fmeSetting->isVisible());
}

void ListeningTest::emptySetLeavesTheMenu()
{
    c().chkLet->setChecked(false);
    c().chkNum->setChecked(false);
    start();
    QVERIFY(c().fmeSetting->isVisible());
    QVERIFY(!c().lblGrade->isVisible());
    QVERIFY(m_f->player.paths.isEmpty());
    QVERIFY(!listening().blnAwaiting());
}

QTEST_MAIN(ListeningTest)
#include "tst_listening.moc"
