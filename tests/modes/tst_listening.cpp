// Listening from the learner's side: a whole series, the boxes after each
// verdict, the check screen with its grade and playable slots, NEXT, replay,
// and leaving through Exit.

#include "engine/RandomSource.h"
#include "shell/Holder.h"
#include "shell/MainWindow.h"
#include "shell/Widgets.h"
#include "sound/SoundQueue.h"

#include "KeyTyping.h"
#include "support/RecorderPlayer.h"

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
    void replayOnlyQueuesTheSoundAgain();
    void slotsPlayOnTheCheckScreenOnly();
    void exitMidSeriesThenKeysThenStartAgain();
    void spaceIsDroppedAndEscReturnsToTheMenu();
    void emptySetLeavesTheMenu();

private:
    const Controls& c() const { return window->controls(); }
    const PracticeState& s() const { return window->state(); }
    // Lets the sound timer tick so the queued recording reaches the player.
    void settle()
    {
        if (!QTest::qWaitFor([this] { return !window->sound().tmrSound().isActive(); }, 2000))
            QFAIL("the queued recording was never played");
    }
    QString lastPlayed() const { return player.paths.isEmpty() ? QString() : player.paths.last(); }
    int boxOf(const QString& letter) const;
    void start();
    void answerRight();

    std::unique_ptr<Holder> holder;
    std::unique_ptr<MainWindow> window;
    RecorderPlayer player;
    std::unique_ptr<engine::ScriptedRandom> random;
};

void ListeningTest::init()
{
    holder = std::make_unique<Holder>();
    holder->select(Language::English);
    player.paths.clear();
    // A fixed walk through the draws, so a series mixes new and judged letters.
    random = std::make_unique<engine::ScriptedRandom>(
        std::vector<double>{0.11, 0.52, 0.93, 0.27, 0.64, 0.05, 0.78, 0.39, 0.86, 0.17, 0.71});
    window = std::make_unique<MainWindow>(*holder, player, *random);
    window->setProgramEnd([] {});
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void ListeningTest::cleanup()
{
    window.reset();
    holder.reset();
}

int ListeningTest::boxOf(const QString& letter) const
{
    const engine::BoxScheduler& boxes = s().boxes;
    for (int b = 0; b <= 5; ++b)
        for (int p = 1; p <= boxes.intBoxCount[b]; ++p)
            if (QString::fromStdString(boxes.strLetter[boxes.intBoxItem[b][p]]) == letter)
                return b;
    return -1;
}

void ListeningTest::start()
{
    QTest::mouseClick(c().cmdStart, Qt::LeftButton);
    settle();
}

void ListeningTest::answerRight()
{
    typeChar(s().strCorrect);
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
        QCOMPARE(s().intSlot, k);
        QVERIFY(s().blnAwaiting);
        const QString asked = s().strCorrect;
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
    QVERIFY(!s().blnAwaiting);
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
    const int plays = player.paths.size();
    typeChar("A");
    typeChar("A", c().Command1);
    settle();
    QCOMPARE(player.paths.size(), plays);
    QCOMPARE(s().intSlot, 10);

    // NEXT starts the next series with the boxes as they stand.
    const engine::BoxScheduler boxesBefore = s().boxes;
    QTest::mouseClick(c().lblNext, Qt::LeftButton);
    settle();
    QCOMPARE(s().intSlot, 0);
    QVERIFY(s().blnAwaiting);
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
    const QString asked = s().strCorrect;
    if (asked == typed)
        QSKIP("the draw asked the letter this row types");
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
        QCOMPARE(s().strCorrect, QStringLiteral("Q"));
        QCOMPARE(lastPlayed(), QStringLiteral("Files\\Q.wav"));
        answerRight();
    }
    QVERIFY(c().lblNext->isVisible());
    QCOMPARE(c().lblGrade->text(), QStringLiteral("1*")); // Q climbed to box 5
}

void ListeningTest::replayOnlyQueuesTheSoundAgain()
{
    start();
    answerRight(); // so the boxes and the slot row hold something
    const engine::BoxScheduler before = s().boxes;
    const int slot = s().intSlot;
    const int plays = player.paths.size();

    QTest::mouseClick(c().Image10, Qt::LeftButton);
    settle();
    QCOMPARE(player.paths.size(), plays + 1);
    QCOMPARE(lastPlayed(), "Files\\" + s().strCorrect + ".wav");
    QVERIFY(s().blnAwaiting);
    QCOMPARE(s().intSlot, slot);
    QCOMPARE(s().boxes.intBoxCount, before.intBoxCount);
    QCOMPARE(s().boxes.intVerdict, 0);
    QCOMPARE(c().lblGrade->text(), QStringLiteral("-"));
}

void ListeningTest::slotsPlayOnTheCheckScreenOnly()
{
    start();
    // Answer the first item wrong so a correction slot shows too.
    const QString first = s().strCorrect;
    const QString wrong = first == "Q" ? "W" : "Q";
    typeChar(wrong);
    settle();

    // Before the check screen a shown slot is not playable.
    int plays = player.paths.size();
    QTest::mouseClick(c().Label5[0], Qt::LeftButton);
    settle();
    QCOMPARE(player.paths.size(), plays);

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
    plays = player.paths.size();
    c().Label5[0]->show(); // even a slot on screen does nothing once unplayable
    QTest::mouseClick(c().Label5[0], Qt::LeftButton);
    settle();
    QCOMPARE(player.paths.size(), plays);
}

void ListeningTest::exitMidSeriesThenKeysThenStartAgain()
{
    start();
    answerRight();
    answerRight();
    QTest::mouseClick(c().Command1, Qt::LeftButton);
    QVERIFY(c().fmeSetting->isVisible());
    QVERIFY(s().blnAwaiting); // nothing was stopped

    const int slot = s().intSlot;
    const int plays = player.paths.size();
    typeChar(s().strCorrect);
    typeChar(s().strCorrect, c().Command1);
    settle();
    QCOMPARE(s().intSlot, slot);
    QVERIFY(s().blnAwaiting);
    QVERIFY(!c().Label5[slot]->isVisible());
    QCOMPARE(player.paths.size(), plays);

    start();
    QCOMPARE(s().intSlot, 0);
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
    QVERIFY(s().blnAwaiting);
    QCOMPARE(s().intSlot, 0);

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
    QVERIFY(player.paths.isEmpty());
    QVERIFY(!s().blnAwaiting);
}

QTEST_MAIN(ListeningTest)
#include "tst_listening.moc"
