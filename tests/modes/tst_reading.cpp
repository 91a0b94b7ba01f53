// Reading from the learner's side: the letter at nextLetterTimer's tick after the start
// or a verdict, its recording and the verdict buttons at revealTimer's tick, the
// grade after every verdict, and the timers that run on beneath the menu. The
// mode clock is driven: each test fires the timers in the order it states.

#include "modes/ListeningMode.h"
#include "modes/ModeSteps.h"
#include "modes/Modes.h"
#include "modes/ReadingMode.h"
#include "ui/ClickLabel.h"
#include "ui/Colours.h"
#include "ui/GraphicalButton.h"

#include "support/BoxChecks.h"
#include "support/KeyTyping.h"
#include "support/WindowSuite.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

class ReadingTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void letterAtNextLetterTimerThenSoundAndButtonsAtRevealTimer();
    void verdictMovesTheLetterAndShowsTheGrade_data();
    void verdictMovesTheLetterAndShowsTheGrade();
    void clickOnTheLetterReplaysBeforeTheTick();
    void noKeyGivesAVerdict();
    void exitRightAfterAVerdictStillBringsOneLetter();
    void lateRevealAfterAnotherModeStartKeepsTheBoxesWhole_data();
    void lateRevealAfterAnotherModeStartKeepsTheBoxesWhole();
    void confusedLetterOfListeningDoesNotMoveHere();
    void verdictNeverShowsTheListeningCheckScreen();
    void afterGroupsTheGradeCaptionIsBack();
    void scoreCountsTheReadingsSinceTheStart_data();
    void scoreCountsTheReadingsSinceTheStart();

private:
    const ReadingMode& reading() const { return m_f->mode<ReadingMode>(); }
    void start() { QTest::mouseClick(modeButton(c(), "readingButton"), Qt::LeftButton); }
    // The tick of nextLetterTimer shows the next letter; the tick of revealTimer plays it
    // and offers the verdict buttons.
    bool showLetter() const { return m_f->fire("nextLetterTimer") && !c().largeLetter->isHidden(); }
    bool offerVerdict() const { return m_f->fire("revealTimer") && !c().correctButton->isHidden(); }
    // Every item of the pool stands at exactly one place of the boxes.
    void verifyBoxesWhole() const;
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
    const QString broken = boxesBroken(m_f->s().boxes);
    QVERIFY2(broken.isEmpty(), qPrintable(broken));
}

void ReadingTest::letterAtNextLetterTimerThenSoundAndButtonsAtRevealTimer()
{
    const QTimer* reveal = m_f->window->findChild<QTimer*>(QStringLiteral("revealTimer"));
    const QTimer* nextLetter = m_f->window->findChild<QTimer*>(QStringLiteral("nextLetterTimer"));
    QVERIFY(reveal && nextLetter);
    QCOMPARE(reveal, &reading().revealTimer());
    for (const QTimer* timer : {reveal, nextLetter}) {
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->timerType(), Qt::PreciseTimer);
        QVERIFY(!timer->isActive());
    }

    bool buttonsShownAtPlay = false;
    QString letterAtPlay;
    m_f->player.duringPlay = [&](const Recording&) {
        buttonsShownAtPlay = !c().correctButton->isHidden() && !c().wrongButton->isHidden();
        letterAtPlay = c().largeLetter->text();
    };

    start();
    QVERIFY(m_f->runs<ReadingMode>());
    QCOMPARE(c().prompt->text(), QStringLiteral("Read the letter aloud and check."));
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("-"));
    QCOMPARE(c().gradeCaption->text(), QStringLiteral("Your grade:"));
    QCOMPARE(c().correctButton->text(), QStringLiteral("Correct"));
    QCOMPARE(c().wrongButton->text(), QStringLiteral("Wrong"));
    // A pause first: nothing shown, nothing heard.
    QVERIFY(nextLetter->isActive());
    QVERIFY(!reveal->isActive());
    QVERIFY(c().largeLetter->isHidden());

    QVERIFY(showLetter());
    QVERIFY(!nextLetter->isActive());
    QVERIFY(reveal->isActive());
    QVERIFY(c().correctButton->isHidden());
    QVERIFY(m_f->player.names.isEmpty());
    const QString letter = c().largeLetter->text();
    QCOMPARE(QString::fromStdString(m_f->s().boxes.currentLetter()), letter);
    QCOMPARE(m_f->s().boxes.lastLetter(), m_f->s().boxes.currentLetter());

    QVERIFY(offerVerdict());
    QCOMPARE(m_f->player.names, QStringList{letter});
    QVERIFY(buttonsShownAtPlay);
    QCOMPARE(letterAtPlay, letter);
    QVERIFY(!reveal->isActive());
    QVERIFY(!nextLetter->isActive()); // the chain waits for a verdict
}

void ReadingTest::verdictMovesTheLetterAndShowsTheGrade_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QColor>("colour");
    // The grade's brown and dark red, in the shades that read on the border.
    QTest::newRow("Correct") << true << 3 << "3" << gradeColour(engine::GradeBand::Middling);
    QTest::newRow("Wrong") << false << 2 << "4-" << gradeColour(engine::GradeBand::Weak);
}

void ReadingTest::verdictMovesTheLetterAndShowsTheGrade()
{
    QFETCH(bool, correct);
    QFETCH(int, box);
    QFETCH(QString, grade);
    QFETCH(QColor, colour);

    start();
    // Before the first verdict the grade is there but not to be seen.
    QCOMPARE(c().gradeLabel->palette().color(QPalette::WindowText),
             systemColour(SystemColour::WindowBackground));
    QVERIFY(showLetter());
    const QString letter = c().largeLetter->text();
    QVERIFY(offerVerdict());
    QTest::mouseClick(correct ? c().correctButton : c().wrongButton, Qt::LeftButton);

    QCOMPARE(m_f->boxOf(letter), box);
    QCOMPARE(m_f->s().boxes.boxCount(0), 25);
    QCOMPARE(c().gradeLabel->text(), grade);
    QCOMPARE(c().gradeLabel->palette().color(QPalette::WindowText), colour);
    for (QWidget* hidden :
         {static_cast<QWidget*>(c().largeLetter), static_cast<QWidget*>(c().correctButton),
          static_cast<QWidget*>(c().wrongButton)})
        QVERIFY(hidden->isHidden());
    QVERIFY(reading().nextLetterTimer().isActive());

    // The next letter follows.
    QVERIFY(showLetter());
    verifyBoxesWhole();
}

void ReadingTest::clickOnTheLetterReplaysBeforeTheTick()
{
    start();
    QVERIFY(showLetter());
    const QString letter = c().largeLetter->text();
    QTest::mouseClick(c().largeLetter, Qt::LeftButton);
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names, QStringList{letter});
    QVERIFY(reading().revealTimer().isActive());
    QVERIFY(c().correctButton->isHidden());

    QVERIFY(offerVerdict());
    QCOMPARE(m_f->player.names, QStringList(2, letter));
    QCOMPARE(m_f->s().boxes.boxCount(0), 26); // a replay judges nothing
}

void ReadingTest::noKeyGivesAVerdict()
{
    start();
    QVERIFY(showLetter());
    QVERIFY(offerVerdict());
    const QString letter = c().largeLetter->text();
    QCOMPARE(QApplication::focusWidget(), c().correctButton);
    typeChar(letter.toLower());
    typeChar(letter);
    typeChar(letter, c().exitButton);
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names.size(), 1);
    QCOMPARE(m_f->s().boxes.boxCount(0), 26);
    QVERIFY(!c().correctButton->isHidden());
}

// Exit stops nothing: a verdict's pending letter is still drawn beneath the
// menu, heard at revealTimer's tick, and offered for a verdict.
void ReadingTest::exitRightAfterAVerdictStillBringsOneLetter()
{
    start();
    QVERIFY(showLetter());
    QVERIFY(offerVerdict());
    const std::string askedLast = m_f->s().boxes.lastLetter();
    QTest::mouseClick(c().correctButton, Qt::LeftButton);
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    QVERIFY(c().menuFrame->isVisible());

    QVERIFY(showLetter());
    QVERIFY(m_f->s().boxes.lastLetter() != askedLast);
    QVERIFY(offerVerdict());
    QCOMPARE(m_f->player.names.size(), 2);
    QCOMPARE(m_f->lastPlayed(), c().largeLetter->text());
    QVERIFY(c().menuFrame->isVisible());
    // Then the chain waits for a verdict.
    QVERIFY(!reading().revealTimer().isActive());
    QVERIFY(!reading().nextLetterTimer().isActive());
}

void ReadingTest::lateRevealAfterAnotherModeStartKeepsTheBoxesWhole_data()
{
    QTest::addColumn<QString>("next"); // the mode started while revealTimer runs
    QTest::newRow("Listening") << "listening";
    QTest::newRow("Learn spelling with one letter") << "learn";
}

// The letter is drawn from the last place of a pool of 36; the next mode's
// start rebuilds a smaller pool or draws its own item before revealTimer ticks,
// and a verdict then given must not break the boxes.
void ReadingTest::lateRevealAfterAnotherModeStartKeepsTheBoxesWhole()
{
    QFETCH(QString, next);
    m_f->random = ScriptedRandom({0.999});
    c().numbersBox->setChecked(true);
    start();
    QVERIFY(showLetter());
    QCOMPARE(m_f->s().boxes.currentPosition(), 36);

    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    if (next == "learn") {
        c().practiseSelectedBox->setChecked(true);
        c().ownLettersBox->setText(QStringLiteral("a"));
        QTest::mouseClick(modeButton(c(), "learnSpellingButton"), Qt::LeftButton);
    } else {
        QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    }
    QVERIFY(offerVerdict());
    QTest::mouseClick(c().correctButton, Qt::LeftButton);
    verifyBoxesWhole();
    QVERIFY(m_f->settle());
    verifyBoxesWhole();
}

// Reading judges only the letter on screen, even right after a wrong
// Listening answer whose typed letter moved as well.
void ReadingTest::confusedLetterOfListeningDoesNotMoveHere()
{
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    QVERIFY(m_f->settle());
    const QString asked = m_f->mode<ListeningMode>().askedLetter();
    typeChar(asked == "Q" ? QStringLiteral("W") : QStringLiteral("Q"));
    QCOMPARE(m_f->s().boxes.boxCount(2), 2);
    QTest::mouseClick(c().exitButton, Qt::LeftButton);

    start();
    QVERIFY(showLetter());
    QVERIFY(offerVerdict());
    QTest::mouseClick(c().wrongButton, Qt::LeftButton);
    QCOMPARE(m_f->s().boxes.boxCount(2), 1);
    QCOMPARE(m_f->s().boxes.boxCount(0), 25);
}

// A Listening series left at its eleventh item does not end in Reading: the
// check screen after the last slot is Listening's alone.
void ReadingTest::verdictNeverShowsTheListeningCheckScreen()
{
    const ListeningMode& listening = m_f->mode<ListeningMode>();
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    while (listening.seriesSlot() < kLastSeriesSlot)
        typeChar(listening.askedLetter());
    QTest::mouseClick(c().exitButton, Qt::LeftButton);

    start();
    for (QAbstractButton* verdict : {c().correctButton, c().wrongButton}) {
        QVERIFY(showLetter());
        QVERIFY(offerVerdict());
        QTest::mouseClick(verdict, Qt::LeftButton);
        QVERIFY(c().checkPrompt->isHidden());
        QVERIFY(c().nextButton->isHidden());
        QVERIFY(!c().prompt->isHidden());
        QVERIFY(reading().nextLetterTimer().isActive());
    }
    QCOMPARE(listening.seriesSlot(), kLastSeriesSlot);
}

void ReadingTest::afterGroupsTheGradeCaptionIsBack()
{
    QTest::mouseClick(modeButton(c(), "groupsButton"), Qt::LeftButton);
    QCOMPARE(c().gradeCaption->text(), QStringLiteral("Level:"));
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    start();
    QCOMPARE(c().gradeCaption->text(), QStringLiteral("Your grade:"));
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("-"));
    QVERIFY(c().groupsPrompt->isHidden());
    QVERIFY(c().answerBox->isHidden());
    QVERIFY(c().okButton->isHidden());
}

void ReadingTest::scoreCountsTheReadingsSinceTheStart_data()
{
    QTest::addColumn<int>("right"); // the first readings judged Correct, the others Wrong
    QTest::newRow("all right") << 11;
    QTest::newRow("none right") << 0;
    QTest::newRow("one of eleven") << 1;
}

// Reading has no series of eleven: its score counts the readings judged
// since the mode started, shown and said beside the grade after every
// verdict. A new start counts from nothing again.
void ReadingTest::scoreCountsTheReadingsSinceTheStart()
{
    QFETCH(int, right);
    for (int run = 0; run < 2; ++run) {
        start();
        QVERIFY(c().gradeScore->isHidden());
        for (int n = 1; n <= 11; ++n) {
            QVERIFY(showLetter());
            QVERIFY(offerVerdict());
            QTest::mouseClick(n <= right ? c().correctButton : c().wrongButton, Qt::LeftButton);
            const int soFar = std::min(n, right);
            QCOMPARE(c().gradeScore->accessibleName(),
                     QStringLiteral("%1 of %2 right").arg(soFar).arg(n));
            QCOMPARE(c().gradeScore->text(), QStringLiteral("%1 of %2\nright").arg(soFar).arg(n));
            QVERIFY(!c().gradeScore->isHidden());
        }
        QTest::mouseClick(c().exitButton, Qt::LeftButton);
    }
}

QTEST_MAIN(ReadingTest)
#include "tst_reading.moc"
