// The practice as a learner with a screen reader meets it: each verdict,
// level or notice is announced at the moment of its step, and the letter
// that follows waits for the learner's pause after it, so that nothing is
// spoken over a letter; the keyboard moves before that pause, never while a
// letter plays. Nothing plays within the pause, not even a replay key's
// letter in Listening. Without a screen reader the pause is 0 and the other
// suites show the timing without one. The mode clock is driven: a test
// fires the timers in the order it states, and the plays are written into
// the view's log where they happen.

#include "app/ScreenReader.h"
#include "modes/DictationMode.h"
#include "modes/GroupsMode.h"
#include "modes/ListeningMode.h"
#include "modes/ModeSteps.h"
#include "modes/Modes.h"
#include "modes/ReadingMode.h"
#include "ui/GraphicalButton.h"

#include "support/GroupDraws.h"
#include "support/KeyTyping.h"
#include "support/ModeFixture.h"
#include "support/WindowSuite.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace
{

constexpr int kPause = 1200;

// A fixture whose learner has a screen reader: the view asks for the pause,
// and each play is written into the log as "play X" when it sounds.
void listenWithScreenReader(ModeFixture& f)
{
    f.view.pause = kPause;
    f.player.duringPlay = [&f](const Recording& r) {
        f.view.log << QStringLiteral("play ") + r.name;
    };
}

} // namespace

class SpeechTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void cleanup();

    void listeningWaitsAfterEachVerdict();
    void listeningStartAndNextWaitBeforeTheFirstLetter();
    void groupsAreSpelledOnlyAfterTheirNotices();
    void readingPlaysAfterTheVerdictsTakeTheKeyboard();
    void eachWaitIsTheLearnersPause_data();
    void eachWaitIsTheLearnersPause();
    void leavingDropsTheLetterThatWaits_data();
    void leavingDropsTheLetterThatWaits();
    void keyboardMovesBeforeTheLetterNeverWhileItPlays_data();
    void keyboardMovesBeforeTheLetterNeverWhileItPlays();
    void thePauseIsChosenUnderOptions();
};

void SpeechTest::cleanup()
{
    m_f.reset();
    setScreenReaderForTests(std::nullopt);
}

// The verdict is told as the key answers; the next letter sounds only when
// the pause has passed, and a key or a replay within it does nothing.
void SpeechTest::listeningWaitsAfterEachVerdict()
{
    ModeFixture f({0.11, 0.52, 0.93, 0.27, 0.64, 0.05, 0.78, 0.39, 0.86, 0.17, 0.71});
    listenWithScreenReader(f);
    QVERIFY(f.start("listeningButton"));
    const ListeningMode& mode = *f.modes.find<ListeningMode>();
    QVERIFY(f.fire("listeningSpeechTimer"));
    f.view.take();

    for (int k = 0; k < kSeriesLength; ++k) {
        const QString asked = mode.askedLetter();
        f.key(asked.front());
        QVERIFY(f.settle());
        QStringList seen = f.view.take();
        QVERIFY2(!seen.join(QLatin1Char('|')).contains(QLatin1String("play ")),
                 "a letter was played in the handler that judged the key");
        QVERIFY(seen.last().startsWith(QLatin1String("announce: ") + asked + ", right"));
        if (k == kLastSeriesSlot) {
            // The check screen: nothing is to be heard, and nothing waits.
            QVERIFY(!mode.speechTimer().isActive());
            QVERIFY(seen.contains(QStringLiteral("check screen")));
            break;
        }
        QVERIFY(mode.speechTimer().isActive());
        QVERIFY(!mode.awaitingAnswer());

        // Within the pause a key answers nothing, and the replay key plays nothing.
        f.key(QLatin1Char('7'));
        f.modes.replayKey();
        QVERIFY(f.settle());
        QVERIFY(f.view.take().isEmpty());

        QVERIFY(f.fire("listeningSpeechTimer"));
        QCOMPARE(f.view.take(), QStringList{QStringLiteral("play ") + mode.askedLetter()});
        QVERIFY(mode.awaitingAnswer());
    }
    QCOMPARE(f.view.score, QStringLiteral("11 of 11"));
}

// The menu gives way and the keyboard moves at the start, as it does when
// NEXT goes: the first letter of a series waits the pause after either.
void SpeechTest::listeningStartAndNextWaitBeforeTheFirstLetter()
{
    ModeFixture f({0.5});
    f.view.choices.practice = {.letters = false, .ownSelection = true, .ownLetters = "q"};
    listenWithScreenReader(f);
    QVERIFY(f.start("listeningButton"));
    QVERIFY(f.settle());
    QCOMPARE(f.view.take(), QStringList({"begin by key", "question"}));
    QVERIFY(f.player.names.isEmpty());
    QVERIFY(f.fire("listeningSpeechTimer"));
    QCOMPARE(f.view.take(), QStringList{"play Q"});

    for (int k = 0; k < kSeriesLength; ++k) {
        f.key(QLatin1Char('q'));
        if (k < kLastSeriesSlot)
            QVERIFY(f.fire("listeningSpeechTimer"));
    }
    f.view.take();
    f.modes.next();
    QVERIFY(f.settle());
    QCOMPARE(f.view.take(), QStringList({"answers cleared", "question"}));
    QVERIFY(f.fire("listeningSpeechTimer"));
    QCOMPARE(f.view.take(), QStringList{"play Q"});
}

// The level at the start, a replay that costs the group its count, and the
// new level after a level-up are each announced before the group is
// spelled, never while it is.
void SpeechTest::groupsAreSpelledOnlyAfterTheirNotices()
{
    ModeFixture f(drawsFor(QStringLiteral("CAT")));
    listenWithScreenReader(f);
    QVERIFY(f.start("groupsButton"));
    const GroupsMode& mode = *f.modes.find<GroupsMode>();
    QStringList seen = f.view.take();
    QCOMPARE(seen.last(), QStringLiteral("announce: Level 3 of 10. Perfect groups: 0 of 5"));
    QVERIFY(!f.fire("spellTimer")); // not even armed: the spelling waits
    QVERIFY(f.fire("groupsSpeechTimer"));
    for (int i = 0; i < 3; ++i)
        QVERIFY(f.fire("spellTimer"));
    QCOMPARE(f.view.take(), QStringList({"play C", "play A", "play T"}));

    // A replay makes the group imperfect: said first, then spelled again.
    f.modes.replay(ReplayControl::Loudspeaker);
    QCOMPARE(f.view.take(),
             QStringList({"group replayed",
                          "announce: Replayed: this group does not count towards the level"}));
    QVERIFY(!mode.spellTimer().isActive());
    QVERIFY(f.fire("groupsSpeechTimer"));
    QVERIFY(f.fire("spellTimer"));
    QCOMPARE(f.view.take(), QStringList{"play C"});
    // Enter while it is spelled: no letter follows.
    f.enter(QStringLiteral("CAT"));
    QVERIFY(!mode.spellTimer().isActive());
    QVERIFY(!mode.speechTimer().isActive());
    QCOMPARE(mode.perfectGroups(), 0);

    // Five perfect groups, then NEXT on the level-up: the new level first.
    for (int g = 0; g < 5; ++g) {
        f.modes.next();
        QVERIFY(f.fire("groupsSpeechTimer"));
        f.enter(mode.group());
    }
    QCOMPARE(f.run.nextStep, NextStep::LevelUp);
    f.view.take();
    f.modes.next();
    seen = f.view.take();
    QCOMPARE(seen.last(), QStringLiteral("announce: Level 4 of 10. Perfect groups: 0 of 5"));
    QVERIFY(!seen.join(QLatin1Char('|')).contains(QLatin1String("play ")));
    QVERIFY(!mode.spellTimer().isActive());
    QVERIFY(f.fire("groupsSpeechTimer"));
    QVERIFY(f.fire("spellTimer"));
    QCOMPARE(f.view.take(), QStringList{"play " + mode.group().left(1)});
}

// Reading: Correct takes the keyboard, and the letter sounds a pause later;
// a verdict is told at once, and the next letter shows only after the pause.
// A letter judged before it was heard is not heard after.
void SpeechTest::readingPlaysAfterTheVerdictsTakeTheKeyboard()
{
    ModeFixture f({0.5});
    listenWithScreenReader(f);
    QVERIFY(f.start("readingButton"));
    QVERIFY(f.fire("nextLetterTimer"));
    QVERIFY(f.fire("revealTimer"));
    QStringList seen = f.view.take();
    QCOMPARE(seen.last(), QStringLiteral("verdict offered"));
    QVERIFY(!seen.join(QLatin1Char('|')).contains(QLatin1String("play ")));
    QVERIFY(f.fire("readingSpeechTimer"));
    const QString letter = QString::fromStdString(f.run.boxes.currentLetter());
    QCOMPARE(f.view.take(), QStringList{"play " + letter});

    f.modes.verdictPressed(VerdictButton::Correct);
    QCOMPARE(f.view.take(), QStringList({"letter read", "score 1 of 1", "grade 3",
                                         "announce: 1 of 1 right. Grade 3"}));

    QVERIFY(f.fire("nextLetterTimer"));
    QVERIFY(f.fire("revealTimer"));
    f.view.take();
    f.modes.verdictPressed(VerdictButton::Wrong); // before the letter was heard
    QVERIFY(!f.fire("readingSpeechTimer"));
    QVERIFY(f.settle());
    QCOMPARE(f.player.names.size(), 1);
}

void SpeechTest::eachWaitIsTheLearnersPause_data()
{
    QTest::addColumn<int>("pause");
    QTest::newRow("1.2 s, at the start") << 1200;
    QTest::newRow("3 s, the longest offered") << 3000;
}

// With the program's own clock, each wait is armed for the pause the
// learner chose: before Listening's letter, before a group is spelled,
// before Reading's letter sounds and before its next letter shows, and
// before Dictation's item is spelled.
void SpeechTest::eachWaitIsTheLearnersPause()
{
    QFETCH(int, pause);
    ModeFixture f({0.5});
    f.clock = ModeClock(); // the timers are only looked at, never waited for
    f.view.pause = pause;

    QVERIFY(f.start("listeningButton"));
    const QTimer& listening = f.modes.find<ListeningMode>()->speechTimer();
    QVERIFY(listening.isActive());
    QCOMPARE(listening.interval(), pause);
    QCOMPARE(listening.timerType(), Qt::PreciseTimer);

    QVERIFY(f.start("groupsButton"));
    QVERIFY(!listening.isActive()); // the letter that waited goes with its mode
    const QTimer& groups = f.modes.find<GroupsMode>()->speechTimer();
    QVERIFY(groups.isActive());
    QCOMPARE(groups.interval(), pause);
    QCOMPARE(groups.timerType(), Qt::PreciseTimer);

    QVERIFY(f.start("readingButton"));
    const ReadingMode& reading = *f.modes.find<ReadingMode>();
    QCOMPARE(reading.nextLetterTimer().interval(), 200);
    QMetaObject::invokeMethod(const_cast<QTimer*>(&reading.nextLetterTimer()), "timeout");
    QMetaObject::invokeMethod(const_cast<QTimer*>(&reading.revealTimer()), "timeout");
    QVERIFY(reading.speechTimer().isActive());
    QCOMPARE(reading.speechTimer().interval(), pause);
    QCOMPARE(reading.speechTimer().timerType(), Qt::PreciseTimer);
    f.modes.verdictPressed(VerdictButton::Correct);
    QVERIFY(reading.nextLetterTimer().isActive());
    QCOMPARE(reading.nextLetterTimer().interval(), pause);

    // Dictation: each item's first letter, after the keyboard has moved to
    // the answer box; its later letters keep the pause between letters.
    QVERIFY(f.start("dictationButton"));
    const QTimer& dictation = f.modes.find<DictationMode>()->spellTimer();
    QVERIFY(dictation.isActive());
    QCOMPARE(dictation.interval(), pause);
    QCOMPARE(dictation.timerType(), Qt::PreciseTimer);
    QMetaObject::invokeMethod(const_cast<QTimer*>(&dictation), "timeout");
    QCOMPARE(dictation.interval(), f.view.settings().letterGap);
}

void SpeechTest::leavingDropsTheLetterThatWaits_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("timer");
    QTest::newRow("Listening") << "listeningButton"
                               << "listeningSpeechTimer";
    QTest::newRow("groups") << "groupsButton"
                            << "groupsSpeechTimer";
}

// Back on the menu, a letter that waited for speech is not played beneath it.
void SpeechTest::leavingDropsTheLetterThatWaits()
{
    QFETCH(QString, mode);
    QFETCH(QString, timer);
    ModeFixture f({0.5});
    listenWithScreenReader(f);
    QVERIFY(f.start(qPrintable(mode)));
    f.modes.leave();
    QVERIFY(!f.fire(qPrintable(timer)));
    QVERIFY(!f.fire("spellTimer"));
    QVERIFY(f.settle());
    QVERIFY(f.player.names.isEmpty());
}

void SpeechTest::keyboardMovesBeforeTheLetterNeverWhileItPlays_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("timer"); // the wait before the letter
    QTest::addColumn<QString>("focus"); // where the keyboard has gone by then
    QTest::newRow("Listening's start") << "listening start"
                                       << "listeningSpeechTimer"
                                       << "exitButton";
    QTest::newRow("Listening's NEXT") << "listening next"
                                      << "listeningSpeechTimer"
                                      << "exitButton";
    QTest::newRow("groups' start") << "groups start"
                                   << "groupsSpeechTimer"
                                   << "answerBox";
    QTest::newRow("groups' NEXT") << "groups next"
                                  << "groupsSpeechTimer"
                                  << "answerBox";
    QTest::newRow("Reading's verdicts") << "reading"
                                        << "readingSpeechTimer"
                                        << "correctButton";
}

// In the real window, with a screen reader: the keyboard moves as the step
// begins, and once the wait is armed it stays where it is until the letter
// has been heard.
void SpeechTest::keyboardMovesBeforeTheLetterNeverWhileItPlays()
{
    QFETCH(QString, step);
    QFETCH(QString, timer);
    QFETCH(QString, focus);
    setScreenReaderForTests(true);
    m_f = std::make_unique<WindowFixture>(Language::English);
    QVERIFY(m_f->show());
    QStringList moves;
    QObject watching; // the connection ends with the test, before the window goes
    connect(qApp, &QApplication::focusChanged, &watching, [&moves](QWidget*, QWidget* now) {
        moves << (now ? now->objectName() : QStringLiteral("(none)"));
    });
    QStringList movesAtPlay;
    m_f->player.duringPlay = [&](const Recording&) { movesAtPlay = moves; };

    if (step.startsWith(QLatin1String("listening"))) {
        QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
        if (step.endsWith(QLatin1String("next"))) {
            for (int k = 0; k < kSeriesLength; ++k) {
                QVERIFY(m_f->fire("listeningSpeechTimer"));
                typeChar(m_f->mode<ListeningMode>().askedLetter());
            }
            QCOMPARE(QApplication::focusWidget(), c().nextButton);
            QTest::mouseClick(c().nextButton, Qt::LeftButton);
        }
    } else if (step.startsWith(QLatin1String("groups"))) {
        QTest::mouseClick(modeButton(c(), "groupsButton"), Qt::LeftButton);
        if (step.endsWith(QLatin1String("next"))) {
            c().answerBox->setText(m_f->mode<GroupsMode>().group());
            QTest::keyClick(c().answerBox, Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), c().nextButton);
            QTest::mouseClick(c().nextButton, Qt::LeftButton);
        }
    } else {
        QTest::mouseClick(modeButton(c(), "readingButton"), Qt::LeftButton);
        QVERIFY(m_f->fire("nextLetterTimer"));
        QVERIFY(m_f->fire("revealTimer"));
    }
    QVERIFY(m_f->settle());
    const qsizetype plays = m_f->player.names.size();
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    const QStringList movesBefore = moves;

    QVERIFY(m_f->fire(qPrintable(timer)));
    if (timer == QLatin1String("groupsSpeechTimer"))
        QVERIFY(m_f->fire("spellTimer"));
    QCOMPARE(m_f->player.names.size(), plays + 1);
    QCOMPARE(movesAtPlay, movesBefore);
    QCOMPARE(moves, movesBefore);
    m_f->player.duringPlay = nullptr;
}

// The pause is the one chosen under Options, and only while a screen reader
// is active: without one the letter is queued in the step that asks it.
void SpeechTest::thePauseIsChosenUnderOptions()
{
    setScreenReaderForTests(true);
    m_f = std::make_unique<WindowFixture>(Language::English, std::vector<double>{0.5}, ModeClock());
    QVERIFY(m_f->show());
    QCOMPARE(m_f->window->settings().speechPause, 1200);
    QVERIFY(c().speechPauseOptions[0]->isChecked());
    c().speechPauseOptions[2]->click();
    QCOMPARE(m_f->window->settings().speechPause, 2000);
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    const ListeningMode& listening = m_f->mode<ListeningMode>();
    QVERIFY(listening.speechTimer().isActive());
    QCOMPARE(listening.speechTimer().interval(), 2000);

    setScreenReaderForTests(false);
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    QVERIFY(!listening.speechTimer().isActive());
    QVERIFY(m_f->window->sound().playTimer().isActive());
    QVERIFY(listening.awaitingAnswer());
}

QTEST_MAIN(SpeechTest)
#include "tst_speech.moc"
