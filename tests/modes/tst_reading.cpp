// Reading from the learner's side: the letter 200 ms after the start or a
// verdict, its recording and the verdict buttons a second later, the grade
// after every verdict, and the timers that run on beneath the menu.

#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "modes/ReadingMode.h"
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

    void letterAfterTimer2ThenSoundAndButtonsAfterTimer1();
    void verdictMovesTheLetterAndShowsTheGrade_data();
    void verdictMovesTheLetterAndShowsTheGrade();
    void setOfOneLetterShowsItEveryTime();
    void clickOnTheLetterReplaysBeforeTheTick();
    void noKeyGivesAVerdict();
    void exitRightAfterAVerdictStillBringsOneLetter();
    void lateTimer1AfterAnotherModeStartKeepsTheBoxesWhole_data();
    void lateTimer1AfterAnotherModeStartKeepsTheBoxesWhole();
    void confusedLetterOfListeningDoesNotMoveHere();
    void afterGroupsTheGradeCaptionIsBack();

private:
    const Controls& c() const { return f->c(); }
    const ReadingMode& reading() const
    {
        return f->window->modes().get<ReadingMode>(PracticeMode::Reading);
    }
    void start() { QTest::mouseClick(c().Command4, Qt::LeftButton); }
    // Waits for the letter, then for its recording and the verdict buttons.
    bool waitForLetter() const
    {
        return QTest::qWaitFor([this] { return !c().lblLetter->isHidden(); }, 3000);
    }
    bool waitForButtons() const
    {
        return QTest::qWaitFor([this] { return !c().Command6->isHidden(); }, 3000) && f->settle();
    }
    // Every item of the pool stands at exactly one place of the boxes.
    void verifyBoxesWhole() const;

    std::unique_ptr<WindowFixture> f;
};

void ReadingTest::init()
{
    f = std::make_unique<WindowFixture>(Language::English);
    QVERIFY(f->show());
}

void ReadingTest::cleanup()
{
    f.reset();
}

void ReadingTest::verifyBoxesWhole() const
{
    const engine::BoxScheduler& boxes = f->s().boxes;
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

void ReadingTest::letterAfterTimer2ThenSoundAndButtonsAfterTimer1()
{
    const QTimer* timer1 = f->window->findChild<QTimer*>(QStringLiteral("Timer1"));
    const QTimer* timer2 = f->window->findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(timer1 && timer2);
    QCOMPARE(timer1, &reading().Timer1());
    for (const QTimer* timer : {timer1, timer2}) {
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QVERIFY(!timer->isActive());
    }

    bool buttonsShownAtPlay = false;
    QString letterAtPlay;
    f->player.duringPlay = [&](const QString&) {
        buttonsShownAtPlay = !c().Command6->isHidden() && !c().Command7->isHidden();
        letterAtPlay = c().lblLetter->text();
    };

    start();
    QCOMPARE(f->s().intMode, PracticeMode::Reading);
    QCOMPARE(c().Label9->text(), QStringLiteral("Read the letter aloud and check."));
    QCOMPARE(c().lblGrade->text(), QStringLiteral("-"));
    QCOMPARE(c().Label3_12->text(), QStringLiteral("Your grade:"));
    QCOMPARE(c().Command6->text(), QStringLiteral("Correct"));
    QCOMPARE(c().Command7->text(), QStringLiteral("Wrong"));
    QCOMPARE(f->s().intSlot, -1);
    // A pause first: nothing shown, nothing heard.
    QVERIFY(timer2->isActive());
    QCOMPARE(timer2->interval(), 200);
    QVERIFY(c().lblLetter->isHidden());

    QVERIFY(waitForLetter());
    QVERIFY(timer1->isActive());
    QCOMPARE(timer1->interval(), 1000);
    QVERIFY(c().Command6->isHidden());
    QVERIFY(f->player.paths.isEmpty());
    const QString letter = c().lblLetter->text();
    QCOMPARE(QString::fromStdString(f->s().boxes.CurrentLetter()), letter);
    QCOMPARE(f->s().boxes.intLastItem, f->s().boxes.CurrentItem());

    QVERIFY(waitForButtons());
    QCOMPARE(f->player.paths, QStringList{"Files\\" + letter + ".wav"});
    QVERIFY(buttonsShownAtPlay);
    QCOMPARE(letterAtPlay, letter);
    QVERIFY(!timer1->isActive());
}

void ReadingTest::verdictMovesTheLetterAndShowsTheGrade_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("grade");
    QTest::newRow("Correct") << true << 3 << "3";
    QTest::newRow("Wrong") << false << 2 << "4-";
}

void ReadingTest::verdictMovesTheLetterAndShowsTheGrade()
{
    QFETCH(bool, correct);
    QFETCH(int, box);
    QFETCH(QString, grade);

    start();
    QVERIFY(waitForLetter());
    const QString letter = c().lblLetter->text();
    QVERIFY(waitForButtons());
    QTest::mouseClick(correct ? c().Command6 : c().Command7, Qt::LeftButton);

    QCOMPARE(f->boxOf(letter), box);
    QCOMPARE(f->s().boxes.intBoxCount[0], 25);
    QCOMPARE(c().lblGrade->text(), grade);
    for (QWidget* hidden :
         {static_cast<QWidget*>(c().lblLetter), static_cast<QWidget*>(c().Command6),
          static_cast<QWidget*>(c().Command7)})
        QVERIFY(hidden->isHidden());
    QVERIFY(reading().Timer2().isActive());

    // The next letter follows, with no verdict on it yet.
    QVERIFY(waitForLetter());
    QCOMPARE(f->s().boxes.intVerdict, 0);
    verifyBoxesWhole();
}

void ReadingTest::setOfOneLetterShowsItEveryTime()
{
    c().Check1->setChecked(true);
    c().Text1->setText(QStringLiteral("m"));
    start();
    for (int round = 0; round < 3; ++round) {
        QVERIFY(waitForLetter());
        QCOMPARE(c().lblLetter->text(), QStringLiteral("M"));
        QVERIFY(waitForButtons());
        QTest::mouseClick(c().Command6, Qt::LeftButton);
    }
    QCOMPARE(f->player.paths, QStringList(3, QStringLiteral("Files\\M.wav")));
    QCOMPARE(f->boxOf(QStringLiteral("M")), 5); // box 3, then 4, then 5
    QCOMPARE(c().lblGrade->text(), QStringLiteral("1*"));
}

void ReadingTest::clickOnTheLetterReplaysBeforeTheTick()
{
    start();
    QVERIFY(waitForLetter());
    const QString path = "Files\\" + c().lblLetter->text() + ".wav";
    QTest::mouseClick(c().lblLetter, Qt::LeftButton);
    QVERIFY(f->settle());
    QCOMPARE(f->player.paths, QStringList{path});
    QVERIFY(reading().Timer1().isActive());
    QVERIFY(c().Command6->isHidden());

    QVERIFY(waitForButtons());
    QCOMPARE(f->player.paths, QStringList(2, path));
    QCOMPARE(f->s().boxes.intBoxCount[0], 26); // a replay judges nothing
}

void ReadingTest::noKeyGivesAVerdict()
{
    start();
    QVERIFY(waitForLetter());
    QVERIFY(waitForButtons());
    const QString letter = c().lblLetter->text();
    QCOMPARE(QApplication::focusWidget(), c().Command1);
    typeChar(letter.toLower());
    typeChar(letter);
    QVERIFY(f->settle());
    QCOMPARE(f->player.paths.size(), 1);
    QCOMPARE(f->s().boxes.intBoxCount[0], 26);
    QVERIFY(!c().Command6->isHidden());
}

// Exit stops nothing: a verdict's pending letter is still drawn beneath the
// menu, heard a second later, and offered for a verdict.
void ReadingTest::exitRightAfterAVerdictStillBringsOneLetter()
{
    start();
    QVERIFY(waitForLetter());
    QVERIFY(waitForButtons());
    const int lastItem = f->s().boxes.intLastItem;
    QTest::mouseClick(c().Command6, Qt::LeftButton);
    QTest::mouseClick(c().Command1, Qt::LeftButton);
    QVERIFY(c().fmeSetting->isVisible());

    QVERIFY(waitForLetter());
    QVERIFY(f->s().boxes.intLastItem != lastItem);
    QVERIFY(waitForButtons());
    QCOMPARE(f->player.paths.size(), 2);
    QCOMPARE(f->lastPlayed(), "Files\\" + c().lblLetter->text() + ".wav");
    QVERIFY(c().fmeSetting->isVisible());
    // Then the chain waits for a verdict.
    QTest::qWait(300);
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
    f->random = ScriptedRandom({0.999});
    c().chkNum->setChecked(true);
    start();
    QVERIFY(waitForLetter());
    QCOMPARE(f->s().boxes.intCurPos, 36);

    QTest::mouseClick(c().Command1, Qt::LeftButton);
    if (next == "learn") {
        c().Check1->setChecked(true);
        c().Text1->setText(QStringLiteral("a"));
        QTest::mouseClick(c().Command2, Qt::LeftButton);
    } else {
        QTest::mouseClick(c().cmdStart, Qt::LeftButton);
    }
    QVERIFY(waitForButtons());
    QTest::mouseClick(c().Command6, Qt::LeftButton);
    verifyBoxesWhole();
    QVERIFY(f->settle());
    verifyBoxesWhole();
}

// Reading judges only the letter on screen, even right after a Listening
// answer left a confused letter behind.
void ReadingTest::confusedLetterOfListeningDoesNotMoveHere()
{
    QTest::mouseClick(c().cmdStart, Qt::LeftButton);
    QVERIFY(f->settle());
    const QString asked =
        f->window->modes().get<ListeningMode>(PracticeMode::Listening).strCorrect();
    typeChar(asked == "Q" ? QStringLiteral("W") : QStringLiteral("Q"));
    QVERIFY(!f->s().boxes.strConfused.empty());
    QTest::mouseClick(c().Command1, Qt::LeftButton);

    start();
    QVERIFY(waitForLetter());
    QVERIFY(waitForButtons());
    QTest::mouseClick(c().Command7, Qt::LeftButton);
    QCOMPARE(f->s().boxes.intBoxCount[2], 1);
    QCOMPARE(f->s().boxes.intBoxCount[0], 25);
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
