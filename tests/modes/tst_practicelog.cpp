// What the modes tell the log of a learner's practice, without a window: each
// answer of Listening, each position of a group and each Reading verdict,
// with the boxes its verdict left, what it counted for My letters, the voice
// heard and the response time on the driven clock; the next item's sound
// queued before the answer is logged; the grade of a series; and the boxes a
// learner remembers put back at a mode start, which the grade then counts.

#include "engine/Grade.h"
#include "modes/GroupsMode.h"
#include "modes/ListeningMode.h"
#include "modes/ModeSteps.h"
#include "modes/ReadingMode.h"

#include "support/GroupDraws.h"
#include "support/ModeFixture.h"

#include <QtTest>

namespace
{

QString otherThan(const QString& letter)
{
    return letter == QLatin1String("Q") ? QStringLiteral("W") : QStringLiteral("Q");
}

} // namespace

class PracticeLogTest : public QObject
{
    Q_OBJECT
private slots:
    void listeningLogsEachAnswerOnceTheNextSoundIsQueued();
    void responseRunsFromTheEndOfThePlay_data();
    void responseRunsFromTheEndOfThePlay();
    void groupLogsEachPosition();
    void readingRunsFromTheLetterShown();
    void startPutsRememberedBoxesBack_data();
    void startPutsRememberedBoxesBack();
    void gradeCountsTheRememberedBoxes();
};

// A whole series: every answer logged with its verdict, the boxes it left
// (the asked letter's, and a wrong letter's that moved with it), the voice
// and the time from the end of the play; each but the last logged once the
// next item is queued to play; the series' grade at its end.
void PracticeLogTest::listeningLogsEachAnswerOnceTheNextSoundIsQueued()
{
    ModeFixture f({0.11, 0.52, 0.93, 0.27, 0.64, 0.05, 0.78, 0.39, 0.86, 0.17, 0.71});
    QVERIFY(f.start("listeningButton"));
    const ListeningMode& mode = *f.modes.find<ListeningMode>();
    QVERIFY(f.settle());
    QStringList expected;
    for (int k = 0; k < kSeriesLength; ++k) {
        const QString asked = mode.askedLetter();
        const bool right = k % 3 != 1;
        const QString given = right ? asked : otherThan(asked);
        f.clock.advance(200 + k);
        f.key((k % 2 ? given.toLower() : given).front());

        QString boxes = asked + QLatin1Char(':') + QString::number(f.boxOf(asked));
        if (!right)
            boxes += QLatin1Char(' ') + given + QLatin1Char(':') + QString::number(f.boxOf(given));
        expected << QStringLiteral("listening %1 given %2 %3 female %4 ms %5 heard")
                        .arg(asked, given,
                             right ? QStringLiteral("right") : QStringLiteral("wrong"))
                        .arg(200 + k)
                        .arg(boxes);
        QCOMPARE(f.log.lines(), expected);
        // The next item's recording waited to play while the answer was
        // kept; after the last answer there is none.
        QCOMPARE(f.log.queuedAtAnswer.last(), k < kLastSeriesSlot ? mode.askedLetter() : QString());
        if (k < kLastSeriesSlot)
            QVERIFY(f.log.series.isEmpty());
        QVERIFY(f.settle());
    }
    QCOMPARE(f.log.series, QStringList{QStringLiteral("listening ") + f.view.grade});
    QVERIFY(f.view.grade != QLatin1String("-"));
}

void PracticeLogTest::responseRunsFromTheEndOfThePlay_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("logged"); // the voice and the time

    // "play" lets the queued recording play; "wait N" moves the clock on;
    // "replay" asks for the item again; "tile" plays another letter, as My
    // letters does; "no device" and "no recording" make the plays from then
    // on reach no device, or play the default sound in the recording's place.
    QTest::newRow("heard") << QStringList{"play", "wait 350"} << "female 350 ms";
    QTest::newRow("at once") << QStringList{"play"} << "female 0 ms";
    QTest::newRow("from the end of the replay")
        << QStringList{"play", "wait 900", "replay", "wait 30", "play", "wait 120"}
        << "female 120 ms";
    QTest::newRow("another letter heard meanwhile")
        << QStringList{"play", "wait 500", "tile", "play", "wait 100"} << "female 600 ms";
    QTest::newRow("answered before the play") << QStringList{"wait 400"} << "unheard no time";
    QTest::newRow("no sound device")
        << QStringList{"no device", "play", "wait 300"} << "unheard no time";
    QTest::newRow("the default sound in the recording's place")
        << QStringList{"no recording", "play", "wait 300"} << "unheard no time";
    QTest::newRow("a replay that reached no device")
        << QStringList{"play", "wait 300", "no device", "replay", "play", "wait 100"}
        << "unheard no time";
}

void PracticeLogTest::responseRunsFromTheEndOfThePlay()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, logged);
    ModeFixture f(drawsFor(QStringLiteral("K")));
    QVERIFY(f.start("listeningButton"));
    for (const QString& step : steps) {
        if (step == QLatin1String("play")) {
            QVERIFY(f.settle());
        } else if (step.startsWith(QLatin1String("wait "))) {
            f.clock.advance(step.mid(5).toInt());
        } else if (step == QLatin1String("replay")) {
            f.modes.replay(ReplayControl::Loudspeaker);
        } else if (step == QLatin1String("tile")) {
            f.modes.playLetter(QStringLiteral("B"));
        } else if (step == QLatin1String("no device")) {
            f.player.outcome = PlayOutcome::NoDevice;
        } else if (step == QLatin1String("no recording")) {
            f.player.outcome = PlayOutcome::DefaultSound;
        }
    }
    f.key(QLatin1Char('K'));
    QCOMPARE(f.log.answers.size(), std::size_t(1));
    QCOMPARE(f.log.lines().front(),
             QStringLiteral("listening K given K right %1 K:3 heard").arg(logged));
}

// Each position of a judged group is an answer of its own, timed from the
// end of the last letter heard to Enter, with the level as the series' grade.
void PracticeLogTest::groupLogsEachPosition()
{
    ModeFixture f(drawsFor(QStringLiteral("CAT")));
    QVERIFY(f.start("groupsButton"));
    for (int letter = 0; letter < 3; ++letter) {
        f.clock.advance(700);
        QVERIFY(f.fire("spellTimer"));
    }
    QCOMPARE(f.player.names, (QStringList{"C", "A", "T"}));
    f.clock.advance(1500);
    f.enter(QStringLiteral("cOx"));
    QCOMPARE(f.log.lines(), (QStringList{
                                "groups C given C right female 1500 ms C:3 heard",
                                "groups A given O wrong female 1500 ms A:2 O:2 heard",
                                "groups T given X wrong female 1500 ms T:2 X:2 heard",
                            }));
    QCOMPARE(f.log.series, QStringList{QStringLiteral("groups 3")});
}

// Reading's time runs from the letter shown, through the second before its
// recording, to the verdict; the verdict counts as read.
void PracticeLogTest::readingRunsFromTheLetterShown()
{
    ModeFixture f(drawsFor(QStringLiteral("R")));
    QVERIFY(f.start("readingButton"));
    QVERIFY(f.fire("nextLetterTimer"));
    f.clock.advance(1000);
    QVERIFY(f.fire("revealTimer"));
    f.clock.advance(450);
    f.modes.verdictPressed(VerdictButton::Wrong);
    QCOMPARE(f.log.lines(),
             QStringList{QStringLiteral("reading R given - wrong female 1450 ms R:2 read")});
    QVERIFY(f.log.series.isEmpty());
}

void PracticeLogTest::startPutsRememberedBoxesBack_data()
{
    QTest::addColumn<QString>("button");
    for (const char* button : {"listeningButton", "groupsButton", "readingButton"})
        QTest::newRow(button) << QString::fromLatin1(button);
}

// Every start of a mode that practises a set builds its pool with the
// learner's boxes in it; a letter the set does not practise is left out, and
// the rest start in box 0. Learn spelling, which practises no set, then
// leaves the pool as that start built it, with what the run moved.
void PracticeLogTest::startPutsRememberedBoxesBack()
{
    QFETCH(QString, button);
    ModeFixture f;
    f.log.remembered = {{"K", 4}, {"B", 1}, {"7", 5}, {"Z", 2}};
    QVERIFY(f.start(button.toLatin1().constData()));
    QCOMPARE(f.log.poolsBuilt, 1);
    QCOMPARE(f.boxOf(QStringLiteral("K")), 4);
    QCOMPARE(f.boxOf(QStringLiteral("B")), 1);
    QCOMPARE(f.boxOf(QStringLiteral("Z")), 2);
    QCOMPARE(f.boxOf(QStringLiteral("7")), -1); // Numbers is not ticked
    QCOMPARE(f.lettersIn(0).size(), 23);

    // Started again, the pool is built afresh from what is remembered.
    f.run.boxes.placeInBox("K", 1);
    QVERIFY(f.start(button.toLatin1().constData()));
    QCOMPARE(f.log.poolsBuilt, 2);
    QCOMPARE(f.boxOf(QStringLiteral("K")), 4);

    f.run.boxes.placeInBox("K", 1);
    QVERIFY(f.start("learnSpellingButton"));
    QCOMPARE(f.log.poolsBuilt, 2);
    QCOMPARE(f.boxOf(QStringLiteral("K")), 1);
    QCOMPARE(f.boxOf(QStringLiteral("Z")), 2);
    QCOMPARE(f.lettersIn(0).size(), 23); // none put back in box 0
}

// The grade of the boxes counts the remembered ones as if this run had put
// them there.
void PracticeLogTest::gradeCountsTheRememberedBoxes()
{
    ModeFixture f(drawsFor(QStringLiteral("A")));
    f.view.choices.practice.ownSelection = true;
    f.view.choices.practice.ownLetters = "abcd";
    f.log.remembered = {{"B", 5}, {"C", 5}, {"D", 4}};
    QVERIFY(f.start("readingButton"));
    QVERIFY(f.fire("nextLetterTimer"));
    QVERIFY(f.fire("revealTimer"));
    f.modes.verdictPressed(VerdictButton::Correct);
    QCOMPARE(f.boxOf(QStringLiteral("A")), 3);
    QCOMPARE(f.view.grade, QString::fromStdString(engine::gradeFor({0, 0, 1, 1, 2}).caption));
    QVERIFY(f.view.grade != QString::fromStdString(engine::gradeFor({0, 0, 1, 0, 0}).caption));
}

QTEST_MAIN(PracticeLogTest)
#include "tst_practicelog.moc"
