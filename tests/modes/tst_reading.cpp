// Reading from the learner's side: the letter at Timer2's tick after the start
// or a verdict, its recording and the verdict buttons at Timer1's tick, the
// grade after every verdict, and the timers that run on beneath the menu. The
// mode clock is driven: each test fires the timers in the order it states.

#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "modes/PracticeScreen.h"
#include "modes/ReadingMode.h"
#include "ui/Colors.h"
#include "ui/Widgets.h"

#include "KeyTyping.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <set>

class ReadingTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void letterAtTimer2ThenSoundAndButtonsAtTimer1();
    void verdictMovesTheLetterAndShowsTheGrade_data();
    void verdictMovesTheLetterAndShowsTheGrade();
    void setOfOneLetterShowsItEveryTime();
    void clickOnTheLetterReplaysBeforeTheTick();
    void noKeyGivesAVerdict();
    void exitRightAfterAVerdictStillBringsOneLetter();
    void lateTimer1AfterAnotherModeStartKeepsTheBoxesWhole_data();
    void lateTimer1AfterAnotherModeStartKeepsTheBoxesWhole();
    void confusedLetterOfListeningDoesNotMoveHere();
    void verdictNeverShowsTheListeningCheckScreen();
    void afterGroupsTheGradeCaptionIsBack();

private:
    const Controls& c() const { return m_f->c(); }
    const ReadingMode& reading() const { return m_f->mode<ReadingMode>(PracticeMode::Reading); }
    void start() { QTest::mouseClick(c().Command4, Qt::LeftButton); }
    // The tick of Timer2 shows the next letter; the tick of Timer1 plays it
    // and offers the verdict buttons.
    bool showLetter() const { return m_f->fire("Timer2") && !c().lblLetter->isHidden(); }
    bool offerVerdict() const { return m_f->fire("Timer1") && !c().Command6->isHidden(); }
    // Every item of the pool stands at exactly one place of the boxes.
    void verifyBoxesWhole() const;

    std::unique_ptr<WindowFixture> m_f;
};

void ReadingTest::init()
{
    m_f = std::make_unique<WindowFixture>(Language::English);
    QVERIFY(m_f->show());
}

void ReadingTest::cleanup()
{
    m_f.reset();
}

void ReadingTest::verifyBoxesWhole() const
{
    const engine::BoxScheduler& boxes = m_f->s().boxes;
    std::multiset<int> items;
    for (int b = engine::kFirstBox; b <= engine::kLastBox; ++b) {
        QVERIFY(boxes.intBoxCount[b] >= 0);
        for (int p = 1; p <= boxes.intBoxCount[b]; ++p)
            items.insert(boxes.intBoxItem[b][p]);
    }
    QCOMPARE(int(items.size()), boxes.N);
    for (int i = 1; i <= boxes.N; ++i)
        QCOMPARE(int(items.count(i)), 1);
}

void ReadingTest::letterAtTimer2ThenSoundAndButtonsAtTimer1()
{
    const QTimer* timer1 = m_f->window->findChild<QTimer*>(QStringLiteral("Timer1"));
    const QTimer* timer2 = m_f->window->findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(timer1 && timer2);
    QCOMPARE(timer1, &reading().Timer1());
    for (const QTimer* timer : {timer1, timer2}) {
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QVERIFY(!timer->isActive());
    }

    bool buttonsShownAtPlay = false;
    QString letterAtPlay;
    m_f->player.duringPlay = [&](const QString&) {
        buttonsShownAtPlay = !c().Command6->isHidden() && !c().Command7->isHidden();
        letterAtPlay = c().lblLetter->text();
    };

    start();
    QCOMPARE(m_f->s().intMode, PracticeMode::Reading);
    QCOMPARE(c().Label9->text(), QStringLiteral("Read the letter aloud and check."));
    QCOMPARE(c().lblGrade->text(), QStringLiteral("-"));
    QCOMPARE(c().Label3_12->text(), QStringLiteral("Your grade:"));
    QCOMPARE(c().Command6->text(), QStringLiteral("Correct"));
    QCOMPARE(c().Command7->text(), QStringLiteral("Wrong"));
    // A pause first: nothing shown, nothing heard.
    QVERIFY(timer2->isActive());
    QVERIFY(!timer1->isActive());
    QVERIFY(c().lblLetter->isHidden());

    QVERIFY(showLetter());
    QVERIFY(!timer2->isActive());
    QVERIFY(timer1->isActive());
    QVERIFY(c().Command6->isHidden());
    QVERIFY(m_f->player.paths.isEmpty());
    const QString letter = c().lblLetter->text();
    QCOMPARE(QString::fromStdString(m_f->s().boxes.currentLetter()), letter);
    QCOMPARE(m_f->s().boxes.intLastItem, m_f->s().boxes.currentItem());

    QVERIFY(offerVerdict());
    QCOMPARE(m_f->player.paths, QStringList{"Files\\" + letter + ".wav"});
    QVERIFY(buttonsShownAtPlay);
    QCOMPARE(letterAtPlay, letter);
    QVERIFY(!timer1->isActive());
    QVERIFY(!timer2->isActive()); // the chain waits for a verdict
}

void ReadingTest::verdictMovesTheLetterAndShowsTheGrade_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("Correct") << true << 3 << "3" << QColor(0x80, 0x40, 0x00); // &H4080
    QTest::newRow("Wrong") << false << 2 << "4-" << QColor(0x80, 0x00, 0x00); // &H80
}

void ReadingTest::verdictMovesTheLetterAndShowsTheGrade()
{
    QFETCH(bool, correct);
    QFETCH(int, box);
    QFETCH(QString, grade);
    QFETCH(QColor, colour);

    start();
    // Before the first verdict the grade is there but not to be seen.
    QCOMPARE(c().lblGrade->palette().color(QPalette::WindowText),
             systemColor(SystemColor::WindowBackground));
    QVERIFY(showLetter());
    const QString letter = c().lblLetter->text();
    QVERIFY(offerVerdict());
    QTest::mouseClick(correct ? c().Command6 : c().Command7, Qt::LeftButton);

    QCOMPARE(m_f->boxOf(letter), box);
    QCOMPARE(m_f->s().boxes.intBoxCount[0], 25);
    QCOMPARE(c().lblGrade->text(), grade);
    QCOMPARE(c().lblGrade->palette().color(QPalette::WindowText), colour);
    for (QWidget* hidden :
         {static_cast<QWidget*>(c().lblLetter), static_cast<QWidget*>(c().Command6),
          static_cast<QWidget*>(c().Command7)})
        QVERIFY(hidden->isHidden());
    QVERIFY(reading().Timer2().isActive());

    // The next letter follows.
    QVERIFY(showLetter());
    verifyBoxesWhole();
}

void ReadingTest::setOfOneLetterShowsItEveryTime()
{
    c().Check1->setChecked(true);
    c().Text1->setText(QStringLiteral("m"));
    start();
    for (int round = 0; round < 3; ++round) {
        QVERIFY(showLetter());
        QCOMPARE(c().lblLetter->text(), QStringLiteral("M"));
        QVERIFY(offerVerdict());
        QTest::mouseClick(c().Command6, Qt::LeftButton);
    }
    QCOMPARE(m_f->player.paths, QStringList(3, QStringLiteral("Files\\M.wav")));
    QCOMPARE(m_f->boxOf(QStringLiteral("M")), 5); // box 3, then 4, then 5
    QCOMPARE(c().lblGrade->text(), QStringLiteral("1*"));
}

void ReadingTest::clickOnTheLetterReplaysBeforeTheTick()
{
    start();
    QVERIFY(showLetter());
    const QString path = "Files\\" + c().lblLetter->text() + ".wav";
    QTest::mouseClick(c().lblLetter, Qt::LeftButton);
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.paths, QStringList{path});
    QVERIFY(reading().Timer1().isActive());
    QVERIFY(c().Command6->isHidden());

    QVERIFY(offerVerdict());
    QCOMPARE(m_f->player.paths, QStringList(2, path));
    QCOMPARE(m_f->s().boxes.intBoxCount[0], 26); // a replay judges nothing
}

void ReadingTest::noKeyGivesAVerdict()
{
    start();
    QVERIFY(showLetter());
    QVERIFY(offerVerdict());
    const QString letter = c().lblLetter->text();
    QCOMPARE(QApplication::focusWidget(), c().Command6);
    typeChar(letter.toLower());
    typeChar(letter);
    typeChar(letter, c().Command1);
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.paths.size(), 1);
    QCOMPARE(m_f->s().boxes.intBoxCount[0], 26);
    QVERIFY(!c().Command6->isHidden());
}

// Exit stops nothing: a verdict's pending letter is still drawn beneath the
// menu, heard at Timer1's tick, and offered for a verdict.
void ReadingTest::exitRightAfterAVerdictStillBringsOneLetter()
{
    start();
    QVERIFY(showLetter());
    QVERIFY(offerVerdict());
    const int lastItem = m_f->s().boxes.intLastItem;
    QTest::mouseClick(c().Command6, Qt::LeftButton);
    QTest::mouseClick(c().Command1, Qt::LeftButton);
    QVERIFY(c().fmeSetting->isVisible());

    QVERIFY(showLetter());
    QVERIFY(m_f->s().boxes.intLastItem != lastItem);
    QVERIFY(offerVerdict());
    QCOMPARE(m_f->player.paths.size(), 2);
    QCOMPARE(m_f->lastPlayed(), "Files\\" + c().lblLetter->text() + ".wav");
    QVERIFY(c().fmeSetting->isVisible());
    // Then the chain waits for a verdict.
    QVERIFY(!reading().Timer1().isActive());
    QVERIFY(!reading().Timer2().isActive());
}

void ReadingTest::lateTimer1AfterAnotherModeStartKeepsTheBoxesWhole_data()
{
    QTest::addColumn<QString>("next"); // the mode started while Timer1 runs
    QTest::newRow("Listening") << "listening";
    QTest::newRow("Learn spelling with one letter") << "learn";
}

// The letter is drawn from the last place of a pool of 36; the next mode's
// start rebuilds a smaller pool or draws its own item before Timer1 ticks,
// and a verdict then given must not break the boxes.
void ReadingTest::lateTimer1AfterAnotherModeStartKeepsTheBoxesWhole()
{
    QFETCH(QString, next);
    m_f->random = ScriptedRandom({0.999});
    c().chkNum->setChecked(true);
    start();
    QVERIFY(showLetter());
    QCOMPARE(m_f->s().boxes.intCurPos, 36);

    QTest::mouseClick(c().Command1, Qt::LeftButton);
    if (next == "learn") {
        c().Check1->setChecked(true);
        c().Text1->setText(QStringLiteral("a"));
        QTest::mouseClick(c().Command2, Qt::LeftButton);
    } else {
        QTest::mouseClick(c().cmdStart, Qt::LeftButton);
    }
    QVERIFY(offerVerdict());
    QTest::mouseClick(c().Command6, Qt::LeftButton);
    verifyBoxesWhole();
    QVERIFY(m_f->settle());
    verifyBoxesWhole();
}

// Reading judges only the letter on screen, even right after a wrong
// Listening answer whose typed letter moved as well.
void ReadingTest::confusedLetterOfListeningDoesNotMoveHere()
{
    QTest::mouseClick(c().cmdStart, Qt::LeftButton);
    QVERIFY(m_f->settle());
    const QString asked = m_f->mode<ListeningMode>(PracticeMode::Listening).strCorrect();
    typeChar(asked == "Q" ? QStringLiteral("W") : QStringLiteral("Q"));
    QCOMPARE(m_f->s().boxes.intBoxCount[2], 2);
    QTest::mouseClick(c().Command1, Qt::LeftButton);

    start();
    QVERIFY(showLetter());
    QVERIFY(offerVerdict());
    QTest::mouseClick(c().Command7, Qt::LeftButton);
    QCOMPARE(m_f->s().boxes.intBoxCount[2], 1);
    QCOMPARE(m_f->s().boxes.intBoxCount[0], 25);
}

// A Listening series left at its eleventh item does not end in Reading: the
// check screen after the last slot is Listening's alone.
void ReadingTest::verdictNeverShowsTheListeningCheckScreen()
{
    const ListeningMode& listening = m_f->mode<ListeningMode>(PracticeMode::Listening);
    QTest::mouseClick(c().cmdStart, Qt::LeftButton);
    while (listening.intSlot() < kLastSeriesSlot)
        typeChar(listening.strCorrect());
    QTest::mouseClick(c().Command1, Qt::LeftButton);

    start();
    for (QAbstractButton* verdict : {c().Command6, c().Command7}) {
        QVERIFY(showLetter());
        QVERIFY(offerVerdict());
        QTest::mouseClick(verdict, Qt::LeftButton);
        QVERIFY(c().Label10->isHidden());
        QVERIFY(c().lblNext->isHidden());
        QVERIFY(!c().Label9->isHidden());
        QVERIFY(reading().Timer2().isActive());
    }
    QCOMPARE(listening.intSlot(), kLastSeriesSlot);
}

void ReadingTest::afterGroupsTheGradeCaptionIsBack()
{
    QTest::mouseClick(c().cmdGroups, Qt::LeftButton);
    QCOMPARE(c().Label3_12->text(), QStringLiteral("Level:"));
    QTest::mouseClick(c().Command1, Qt::LeftButton);
    start();
    QCOMPARE(c().Label3_12->text(), QStringLiteral("Your grade:"));
    QCOMPARE(c().lblGrade->text(), QStringLiteral("-"));
    QVERIFY(c().Label12->isHidden());
    QVERIFY(c().txtAnswer->isHidden());
    QVERIFY(c().cmdOK->isHidden());
}

QTEST_MAIN(ReadingTest)
#include "tst_reading.moc"
