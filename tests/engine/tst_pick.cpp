// Drawing the next item by the box weights, and the random source behind it.

#include "BoxFixture.h"
#include "engine/BoxScheduler.h"
#include "engine/RandomSource.h"
#include "support/ScriptedRandom.h"

#include <QTest>

#include <vector>

using engine::BoxScheduler;
using fixture::describe;
using fixture::withBoxes;

class TestPick : public QObject
{
    Q_OBJECT

private slots:
    void drawItem_data();
    void drawItem();
    void drawsFollowTheShares();
    void reseedInTheSameSecondMovesOn();
    void reseedMixesInTheSeconds();
};

void TestPick::drawItem_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("groupsWeights");
    QTest::addColumn<int>("askedLast"); // the item asked last, 0 for none
    QTest::addColumn<QList<double>>("script");
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("drawsUsed");

    const QString fresh26 = "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26";
    QString box4and5 = "||||1|";
    for (int item = 2; item <= 36; ++item)
        box4and5 += QString::number(item) + ' ';

    // Fresh pool: share(0) = 156, every draw comes from box 0.
    QTest::newRow("fresh pool, lowest u")
        << fresh26 << false << 0 << QList<double>{0, 0} << 0 << 1 << 2;
    QTest::newRow("fresh pool, high u")
        << fresh26 << false << 0 << QList<double>{0.999, 0.5} << 0 << 14 << 2;

    // Total 0.5 + 35 * 0.05 = 2.25: r is 0, 1 or 2, and only r = 0 is box 4.
    QTest::newRow("box 4 and 35 in box 5, r = 0")
        << box4and5 << false << 0 << QList<double>{0.44, 0.9} << 4 << 1 << 2;
    QTest::newRow("box 4 and 35 in box 5, r = 1")
        << box4and5 << false << 0 << QList<double>{0.45, 0.999} << 5 << 35 << 2;
    QTest::newRow("box 4 and 35 in box 5, r = 2")
        << box4and5 << false << 0 << QList<double>{0.99, 0} << 5 << 1 << 2;

    // Total 0.15 < 1: r is always 0 and no running sum before box 5 exceeds it.
    QTest::newRow("three in box 5")
        << "|||||1 2 3" << false << 0 << QList<double>{0.99, 0.34} << 5 << 2 << 2;

    // Shares 10, 0, 8, 0, 0.05: the lowest box whose running sum exceeds r.
    QTest::newRow("running sums, r = 9")
        << "|1||2 3||4" << false << 0 << QList<double>{0.5, 0} << 1 << 1 << 2;
    QTest::newRow("running sums, r = 10 skips the empty box")
        << "|1||2 3||4" << false << 0 << QList<double>{0.56, 0.5} << 3 << 2 << 2;
    QTest::newRow("running sums, r = 18 falls to box 5")
        << "|1||2 3||4" << false << 0 << QList<double>{0.9999, 0.5} << 5 << 1 << 2;

    // One item in box 1 and one in box 2; u = 0.56 gives r = 10 of 18 with
    // the Listening weights, r = 8 of 16 with the groups weights.
    QTest::newRow("Listening weights")
        << "|1|2" << false << 0 << QList<double>{0.56, 0} << 2 << 1 << 2;
    QTest::newRow("groups weights") << "|1|2" << true << 0 << QList<double>{0.56, 0} << 1 << 1 << 2;

    // The first draw lands on item 14.
    QTest::newRow("first draw differs from the last item")
        << fresh26 << false << 13 << QList<double>{0.999, 0.5, 0, 0} << 0 << 14 << 2;
    QTest::newRow("retry when the first draw repeats the last item")
        << fresh26 << false << 14 << QList<double>{0.999, 0.5, 0, 0} << 0 << 1 << 4;
    QTest::newRow("retry lands on the last item again and keeps it")
        << fresh26 << false << 14 << QList<double>{0.999, 0.5, 0.999, 0.5} << 0 << 14 << 4;

    QTest::newRow("pool of one, first draw")
        << "1" << false << 0 << QList<double>{0.3, 0.7} << 0 << 1 << 2;
    QTest::newRow("pool of one follows itself")
        << "1" << false << 1 << QList<double>{0.3, 0.7, 0.1, 0.9} << 0 << 1 << 4;
    QTest::newRow("pool of one in box 3")
        << "|||1" << false << 1 << QList<double>{0.3, 0.7, 0.1, 0.9} << 3 << 1 << 4;

    // Only a late timer after an empty set can draw from an empty pool; it
    // must come back with a place that no verdict will move.
    QTest::newRow("empty pool") << "" << false << 0 << QList<double>{0.5, 0.5} << 5 << 1 << 2;
}

void TestPick::drawItem()
{
    QFETCH(QString, layout);
    QFETCH(bool, groupsWeights);
    QFETCH(int, askedLast);
    QFETCH(QList<double>, script);
    QFETCH(int, box);
    QFETCH(int, position);
    QFETCH(int, drawsUsed);

    BoxScheduler s =
        withBoxes(layout, groupsWeights ? engine::kGroupsWeights : engine::kListeningWeights);
    if (askedLast > 0)
        QVERIFY(fixture::ask(s, askedLast));
    const QString before = describe(s);

    ScriptedRandom random({script.begin(), script.end()});
    s.drawItem(random);

    QCOMPARE(s.currentBox(), box);
    QCOMPARE(s.currentPosition(), position);
    QCOMPARE(random.drawsUsed(), std::size_t(drawsUsed));
    QCOMPARE(describe(s), before);
    // The draw keeps its own rules: one reseed before it, and the item drawn
    // recorded as the one asked last.
    QCOMPARE(random.reseeds(), 1);
    QCOMPARE(s.lastLetter(), s.currentLetter());

    if (fixture::totalCount(s) > 0) {
        QCOMPARE(s.currentLetter(), s.lettersInBox(box).substr(std::size_t(position - 1), 1));
    } else {
        s.judge(engine::Verdict::Wrong);
        QCOMPARE(describe(s), before);
    }
}

void TestPick::drawsFollowTheShares()
{
    // Items in every box, with running sums of whole numbers so that the
    // integer part of u × total does not bend the odds:
    // shares 30, 60, 56, 32, 3, 0.2 of a total of 181.2.
    BoxScheduler s = withBoxes("1 2 3 4 5"
                               "|6 7 8 9 10 11"
                               "|12 13 14 15 16 17 18"
                               "|19 20 21 22 23 24 25 26"
                               "|27 28 29 30 31 32"
                               "|33 34 35 36");
    double share[6];
    double total = 0;
    for (int b = 0; b < 6; ++b) {
        share[b] = s.boxCount(b) * s.weights()[b];
        total += share[b];
    }

    engine::TimeOfDayRandom random([] { return std::int64_t(12 * 3600); }, 20240521);
    random.reseed();
    constexpr int kDraws = 100000;
    int hits[6] = {};
    for (int i = 0; i < kDraws; ++i) {
        s.drawItem(random);
        QVERIFY(s.currentPosition() >= 1 && s.currentPosition() <= s.boxCount(s.currentBox()));
        ++hits[s.currentBox()];
    }

    for (int b = 0; b < 6; ++b) {
        const double seen = double(hits[b]) / kDraws;
        const double expected = share[b] / total;
        QVERIFY2(
            qAbs(seen - expected) < 0.01,
            qPrintable(QString("box %1: %2 drawn, %3 expected").arg(b).arg(seen).arg(expected)));
    }
}

namespace
{

std::vector<double> draws(engine::RandomSource& random, int count)
{
    std::vector<double> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.uniform());
        if (values.back() < 0 || values.back() >= 1)
            qFatal("uniform value %f outside [0, 1)", values.back());
    }
    return values;
}

} // namespace

void TestPick::reseedInTheSameSecondMovesOn()
{
    engine::TimeOfDayRandom random([] { return std::int64_t(8 * 3600 + 15); });
    random.reseed();
    const std::vector<double> first = draws(random, 8);
    random.reseed();
    const std::vector<double> second = draws(random, 8);
    QVERIFY(first != second);
}

void TestPick::reseedMixesInTheSeconds()
{
    std::int64_t secondsA = 100;
    std::int64_t secondsB = 100;
    engine::TimeOfDayRandom a([&] { return secondsA; }, 7);
    engine::TimeOfDayRandom b([&] { return secondsB; }, 7);

    // Same state, same second: the same draws.
    a.reseed();
    b.reseed();
    QCOMPARE(draws(a, 8), draws(b, 8));

    // Same state, another second: other draws.
    secondsB = 101;
    a.reseed();
    b.reseed();
    QVERIFY(draws(a, 8) != draws(b, 8));
}

QTEST_APPLESS_MAIN(TestPick)
#include "tst_pick.moc"
