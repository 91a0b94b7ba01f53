// Review over days: the intervals of the boxes, the day an item falls due,
// the boxes a mode starts from, and the count of due items, under a clock the
// test steps a day at a time.

#include "engine/Review.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

using engine::DayNumber;
using engine::ItemHistory;

namespace
{

// A day that is not known: the item was never answered (right).
constexpr int kNever = -1;

std::optional<DayNumber> dayOrNever(int day)
{
    return day == kNever ? std::nullopt : std::optional<DayNumber>(day);
}

ItemHistory history(char letter, int box, int lastAnswered, int lastRight)
{
    return {letter, box, dayOrNever(lastAnswered), dayOrNever(lastRight)};
}

// The restored boxes in short, "A1 B3".
QString shortBoxes(const std::vector<engine::RestoredBox>& boxes)
{
    QStringList parts;
    for (const engine::RestoredBox& b : boxes)
        parts << QLatin1Char(b.letter) + QString::number(b.box);
    return parts.join(QLatin1Char(' '));
}

// Days counted from an arbitrary local date, stepped by the test: the rule
// only ever sees the numbers.
class SimulatedClock
{
public:
    explicit SimulatedClock(DayNumber start) : m_today(start) {}
    DayNumber today() const { return m_today; }
    void nextDay() { ++m_today; }

private:
    DayNumber m_today;
};

} // namespace

class TestReview : public QObject
{
    Q_OBJECT

private slots:
    void intervals_data();
    void intervals();
    void dueAndRestored_data();
    void dueAndRestored();
    void answeredRightOnDayZeroFallsDueAfterItsInterval_data();
    void answeredRightOnDayZeroFallsDueAfterItsInterval();
    void learnerAwayForTwoWeeks();
    void restoreLeavesOutWhatNoItemCarries();
};

void TestReview::intervals_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("days");

    QTest::newRow("box 0, never due") << 0 << 0;
    QTest::newRow("box 1") << 1 << 1;
    QTest::newRow("box 2") << 2 << 2;
    QTest::newRow("box 3") << 3 << 4;
    QTest::newRow("box 4") << 4 << 7;
    QTest::newRow("box 5") << 5 << 14;
    QTest::newRow("box 6, none") << 6 << 0;
    QTest::newRow("box -1, none") << -1 << 0;
}

void TestReview::intervals()
{
    QFETCH(int, box);
    QFETCH(int, days);
    QCOMPARE(engine::reviewInterval(box), days);
}

void TestReview::dueAndRestored_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("lastAnswered");
    QTest::addColumn<int>("lastRight");
    QTest::addColumn<int>("today");
    QTest::addColumn<bool>("due");
    QTest::addColumn<int>("restored");

    QTest::newRow("box 3, right day 0, day 3") << 3 << 0 << 0 << 3 << false << 3;
    QTest::newRow("box 3, right day 0, day 4") << 3 << 0 << 0 << 4 << true << 2;
    QTest::newRow("box 3, right day 0, day 40") << 3 << 0 << 0 << 40 << true << 2;
    QTest::newRow("box 1 stays in box 1") << 1 << 0 << 0 << 1 << true << 1;
    QTest::newRow("box 5, day 13") << 5 << 0 << 0 << 13 << false << 5;
    QTest::newRow("box 5, day 14") << 5 << 0 << 0 << 14 << true << 4;
    QTest::newRow("box 0 is never due") << 0 << 0 << 0 << 400 << false << 0;
    // The clock runs from the last right answer: a wrong one since, which
    // moved the item down, does not restart it.
    QTest::newRow("wrong on day 3 since right on day 0, box 2, day 3")
        << 2 << 3 << 0 << 3 << true << 1;
    QTest::newRow("wrong on day 3 since right on day 0, box 3, day 3")
        << 3 << 3 << 0 << 3 << false << 3;
    // Never answered right: the clock runs from the last answer.
    QTest::newRow("never right, box 2, day 1") << 2 << 0 << kNever << 1 << false << 2;
    QTest::newRow("never right, box 2, day 2") << 2 << 0 << kNever << 2 << true << 1;
    // Moved as a confused letter only: no clock at all.
    QTest::newRow("never answered, box 2") << 2 << kNever << kNever << 100 << false << 2;
    // The clock set back before the last answer makes nothing due.
    QTest::newRow("today before the last answer") << 3 << 10 << 0 << 9 << false << 3;
    QTest::newRow("today before the last right answer") << 1 << 10 << 10 << 5 << false << 1;
    // A damaged record: the box is brought into 0 to 5 first.
    QTest::newRow("box 9 read as 5, due") << 9 << 0 << 0 << 14 << true << 4;
    QTest::newRow("box 9 read as 5, not due") << 9 << 0 << 0 << 13 << false << 5;
    QTest::newRow("box -4 read as 0") << -4 << 0 << 0 << 100 << false << 0;
    QTest::newRow("far-off days") << 4 << 2000000000 << 2000000000 << 2000000007 << true << 3;
}

void TestReview::dueAndRestored()
{
    QFETCH(int, box);
    QFETCH(int, lastAnswered);
    QFETCH(int, lastRight);
    QFETCH(int, today);
    QFETCH(bool, due);
    QFETCH(int, restored);

    const ItemHistory item = history('B', box, lastAnswered, lastRight);
    QCOMPARE(engine::isDue(item, today), due);
    QCOMPARE(engine::restoredBox(item, today), restored);
    QCOMPARE(engine::countDue({item}, today), due ? 1 : 0);
    QCOMPARE(shortBoxes(engine::restoreBoxes({item}, today)), QStringLiteral("B%1").arg(restored));
}

void TestReview::answeredRightOnDayZeroFallsDueAfterItsInterval_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("firstDueDay");

    for (int box = 1; box <= engine::kLastBox; ++box)
        QTest::addRow("box %d", box) << box << engine::kReviewIntervals[box];
}

// Each box under a clock stepped day by day: not due until its interval has
// passed, due every day from then on, and restored one box lower (box 1 stays).
void TestReview::answeredRightOnDayZeroFallsDueAfterItsInterval()
{
    QFETCH(int, box);
    QFETCH(int, firstDueDay);

    const DayNumber dayZero = 738000; // any day number will do
    const ItemHistory item{'Q', box, dayZero, dayZero};
    QCOMPARE(engine::dueDay(item), std::optional<DayNumber>(dayZero + firstDueDay));
    for (SimulatedClock clock(dayZero); clock.today() <= dayZero + 20; clock.nextDay()) {
        const bool due = clock.today() >= dayZero + firstDueDay;
        QCOMPARE(engine::isDue(item, clock.today()), due);
        QCOMPARE(engine::restoredBox(item, clock.today()), due ? std::max(box - 1, 1) : box);
    }
}

// One learner's items after a day of practice, looked at each morning for two
// weeks: the menu's count and the boxes of a mode start.
void TestReview::learnerAwayForTwoWeeks()
{
    const std::vector<ItemHistory> items{
        history('A', 1, 0, 0),           history('B', 2, 0, 0),
        history('C', 3, 0, 0),           history('D', 4, 0, 0),
        history('E', 5, 0, 0),           history('F', 2, 0, kNever), // answered wrong once
        history('G', 0, kNever, kNever),                             // in the set, never judged
        history('H', 1, 0, kNever), // given for another letter only
    };

    QStringList counts;
    QStringList boxesOnDayFour;
    for (SimulatedClock clock(0); clock.today() <= 15; clock.nextDay()) {
        counts << QString::number(engine::countDue(items, clock.today()));
        if (clock.today() == 4)
            boxesOnDayFour << shortBoxes(engine::restoreBoxes(items, clock.today()));
    }
    QCOMPARE(counts.join(QLatin1Char(' ')), QStringLiteral("0 2 4 4 5 5 5 6 6 6 6 6 6 6 7 7"));
    QCOMPARE(boxesOnDayFour.join(QString()), QStringLiteral("A1 B1 C2 D4 E5 F1 G0 H1"));
}

void TestReview::restoreLeavesOutWhatNoItemCarries()
{
    const std::vector<ItemHistory> items{history('b', 2, 0, 0), history('7', 4, 0, 0),
                                         history('_', 3, 0, 0), history('!', 1, 0, 0),
                                         history(0, 2, 0, 0)};
    QCOMPARE(shortBoxes(engine::restoreBoxes(items, 2)), QStringLiteral("B1 74"));
    QCOMPARE(engine::countDue(items, 2), 1);
}

QTEST_APPLESS_MAIN(TestReview)
#include "tst_review.moc"
