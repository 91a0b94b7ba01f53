// Listening: groups without a window: the draw of a group, the judging of a
// typed group position by position with its box moves, and the levels.

#include "BoxFixture.h"
#include "engine/BoxScheduler.h"
#include "engine/GroupRound.h"

#include "support/ScriptedRandom.h"

#include <QTest>

using engine::GroupLevels;
using engine::GroupRound;
using fixture::describe;
using fixture::normal;
using fixture::withBoxes;

class TestGroupRound : public QObject
{
    Q_OBJECT

private slots:
    void drawReseedsOnceAndRecordsEachLetter();
    void judgeMovesEveryPosition_data();
    void judgeMovesEveryPosition();
    void firstSlotCentresTheGroup_data();
    void firstSlotCentresTheGroup();
    void levelsClimbByFivePerfectGroups_data();
    void levelsClimbByFivePerfectGroups();
    void restartForgetsTheCount();
};

// A group draws like single items, one after another, but the time of day is
// mixed in once for the whole group; each letter is the one asked last when
// the next is drawn, so no letter follows itself unless the retry allows it.
void TestGroupRound::drawReseedsOnceAndRecordsEachLetter()
{
    engine::BoxScheduler boxes = withBoxes("1 2 3 4"); // A B C D, all new
    // Positions 1, 1 (A again: the retry draws 3, C), 2 (B), 4 (D).
    ScriptedRandom random({0, 0.1, 0, 0.1, 0, 0.6, 0, 0.3, 0, 0.9});
    GroupRound round;
    round.draw(boxes, random, 4);
    QCOMPARE(QString::fromStdString(round.letters()), QStringLiteral("ACBD"));
    QCOMPARE(random.reseeds(), 1);
    QCOMPARE(boxes.lastLetter(), std::string("D"));
    QCOMPARE(describe(boxes), normal("1 2 3 4")); // a draw moves nothing
}

void TestGroupRound::judgeMovesEveryPosition_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // what each slot shows
    QTest::addColumn<QString>("verdict"); // + right, - wrong, by position
    QTest::addColumn<QString>("boxes");   // after the judging; A is item 1

    // Items A to E all in box 0 to begin with.
    QTest::newRow("all right, any case") << "ABC"
                                         << "aBc"
                                         << "ABC"
                                         << "+++"
                                         << "4 5|||1 2 3||";
    QTest::newRow("wrong letter in the pool drops, then the right one") << "ABC"
                                                                        << "AEC"
                                                                        << "AEC"
                                                                        << "+-+"
                                                                        << "4||5 2|1 3||";
    QTest::newRow("wrong lower-case letter in the pool") << "ABC"
                                                         << "aec"
                                                         << "AEC"
                                                         << "+-+"
                                                         << "4||5 2|1 3||";
    QTest::newRow("a letter outside the pool moves only the right one") << "AB"
                                                                        << "AZ"
                                                                        << "AZ"
                                                                        << "+-"
                                                                        << "3 4 5||2|1||";
    QTest::newRow("untyped positions read as the filler") << "ABC"
                                                          << "A"
                                                          << "A__"
                                                          << "+--"
                                                          << "4 5||2 3|1||";
    QTest::newRow("characters beyond the group are ignored") << "AB"
                                                             << "ABCDE"
                                                             << "AB"
                                                             << "++"
                                                             << "3 4 5|||1 2||";
    QTest::newRow("accented and wide characters are wrong and move nothing of theirs")
        << "AB" << QStringLiteral("ě😀") << QStringLiteral("ě😀") << "--"
        << "3 4 5||1 2|||";
    QTest::newRow("a letter twice in the group moves twice") << "AA"
                                                             << "AA"
                                                             << "AA"
                                                             << "++"
                                                             << "2 3 4 5||||1|";
    QTest::newRow("a digit typed for a letter") << "AB"
                                                << "A7"
                                                << "A7"
                                                << "+-"
                                                << "3 4 5||2|1||";
}

void TestGroupRound::judgeMovesEveryPosition()
{
    QFETCH(QString, group);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, verdict);
    QFETCH(QString, boxes);

    // The group is drawn from a pool of A to E whose scripted draws give its
    // letters in order: position p of the box, 1-based.
    engine::BoxScheduler scheduler;
    scheduler.buildPool("abcde");
    scheduler.setWeights(engine::kGroupsWeights);
    std::vector<double> script;
    for (QChar letter : group) {
        script.push_back(0);
        script.push_back((letter.unicode() - u'A' + 0.5) / 5);
    }
    ScriptedRandom random(script);
    GroupRound round;
    round.draw(scheduler, random, int(group.size()));
    QCOMPARE(QString::fromStdString(round.letters()), group);

    const std::vector<engine::JudgedPosition> judged =
        round.judge(scheduler, typed.toStdU32String());
    QCOMPARE(int(judged.size()), int(group.size()));
    QString shownText;
    QString verdicts;
    for (const engine::JudgedPosition& position : judged) {
        shownText += QString::fromUcs4(&position.shown, 1);
        verdicts += position.isRight ? QLatin1Char('+') : QLatin1Char('-');
    }
    QCOMPARE(shownText, shown);
    QCOMPARE(verdicts, verdict);
    QCOMPARE(describe(scheduler), normal(boxes));
}

void TestGroupRound::firstSlotCentresTheGroup_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("firstSlot");
    const int firstSlots[] = {4, 4, 3, 3, 2, 2, 1, 1};
    for (int length = engine::kFirstLevel; length <= engine::kLastLevel; ++length)
        QTest::addRow("%d letters", length) << length << firstSlots[length - engine::kFirstLevel];
}

void TestGroupRound::firstSlotCentresTheGroup()
{
    QFETCH(int, length);
    QFETCH(int, firstSlot);
    QCOMPARE(engine::firstSlotOfGroup(length), firstSlot);
    // The group never reaches past the row's last answer slot, 10.
    QVERIFY(firstSlot + length - 1 <= 10);
}

void TestGroupRound::levelsClimbByFivePerfectGroups_data()
{
    QTest::addColumn<QString>("groups"); // + perfect, - not, ^ the level-up taken
    QTest::addColumn<QString>("steps");  // . next group, U level-up, F finished
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("counted");

    QTest::newRow("five perfect groups offer a level-up") << "+++++"
                                                          << "....U" << 3 << 0;
    QTest::newRow("taken, the level rises") << "+++++^"
                                            << "....U" << 4 << 0;
    QTest::newRow("imperfect groups leave the count") << "++-+-++"
                                                      << "......U" << 3 << 0;
    QTest::newRow("the count starts again after a level-up") << "+++++^++"
                                                             << "....U.." << 4 << 2;
    QTest::newRow("not taken, the level stays") << "+++++++"
                                                << "....U.." << 3 << 2;
    QTest::newRow("the fifth perfect group of ten ends the run")
        << QString("+++++^").repeated(7) + "+++++" << QString("....U").repeated(7) + "....F" << 10
        << 0;
}

void TestGroupRound::levelsClimbByFivePerfectGroups()
{
    QFETCH(QString, groups);
    QFETCH(QString, steps);
    QFETCH(int, level);
    QFETCH(int, counted);

    GroupLevels levels;
    levels.restart();
    QString taken;
    for (QChar group : groups) {
        if (group == QLatin1Char('^')) {
            levels.raise();
            continue;
        }
        switch (levels.countGroup(group == QLatin1Char('+'))) {
        case GroupLevels::Step::NextGroup:
            taken += QLatin1Char('.');
            break;
        case GroupLevels::Step::LevelUp:
            taken += QLatin1Char('U');
            break;
        case GroupLevels::Step::Finished:
            taken += QLatin1Char('F');
            break;
        }
    }
    QCOMPARE(taken, steps);
    QCOMPARE(levels.level(), level);
    QCOMPARE(levels.perfectGroups(), counted);
}

// A new run of groups climbs from level 3 and needs five new perfect groups,
// whatever the run before left counted.
void TestGroupRound::restartForgetsTheCount()
{
    GroupLevels levels;
    for (int i = 0; i < 5; ++i)
        levels.countGroup(true);
    levels.raise();
    for (int i = 0; i < 4; ++i)
        levels.countGroup(true);
    levels.restart();
    QCOMPARE(levels.level(), engine::kFirstLevel);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(levels.countGroup(true), GroupLevels::Step::NextGroup);
    QCOMPARE(levels.countGroup(true), GroupLevels::Step::LevelUp);
}

QTEST_APPLESS_MAIN(TestGroupRound)
#include "tst_groupround.moc"
