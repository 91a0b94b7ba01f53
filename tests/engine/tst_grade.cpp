// Turning the box counts into a school grade.

#include "BoxFixture.h"
#include "engine/Grade.h"

#include <QTest>

using engine::GradeBand;
using engine::JudgedCounts;

// Declared as metatypes so that the data tables below can hold a band or a set of counts in a
// column and QFETCH can take it back out.
Q_DECLARE_METATYPE(engine::GradeBand)
Q_DECLARE_METATYPE(engine::JudgedCounts)

class TestGrade : public QObject
{
    Q_OBJECT

private slots:
    void gradeForMean_data();
    void gradeForMean();
    void everyBandBeginsJustAboveItsThreshold_data();
    void everyBandBeginsJustAboveItsThreshold();
    void gradeForCounts_data();
    void gradeForCounts();
    void unjudgedItemsDoNotCount();
};

void TestGrade::gradeForMean_data()
{
    QTest::addColumn<double>("mean");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<GradeBand>("band");

    // A mean of 0 stands for nothing judged, which earns the caption "-" and no band.
    QTest::newRow("0") << 0.0 << "-" << GradeBand::None;
    QTest::newRow("1") << 1.0 << "1*" << GradeBand::Best;
    QTest::newRow("1.25") << 1.25 << "1*" << GradeBand::Best;
    // A band's threshold belongs to the band below it: 1.25 is still "1*", and anything above it
    // is already "1".
    QTest::newRow("just above 1.25") << 1.2500001 << "1" << GradeBand::Best;
    QTest::newRow("1.75") << 1.75 << "1-" << GradeBand::Best;
    QTest::newRow("2") << 2.0 << "2+" << GradeBand::Good;
    QTest::newRow("2.5") << 2.5 << "2-" << GradeBand::Good;
    QTest::newRow("2.6") << 2.6 << "3+" << GradeBand::Middling;
    QTest::newRow("3") << 3.0 << "3" << GradeBand::Middling;
    // 10/3 lies above 3.25, so it falls in the "4+" step of the Weak band.
    QTest::newRow("3.333...") << 10.0 / 3 << "4+" << GradeBand::Weak;
    QTest::newRow("4") << 4.0 << "4-" << GradeBand::Weak;
    QTest::newRow("just above 4") << 4.0000001 << "5" << GradeBand::Poor;
    QTest::newRow("5") << 5.0 << "5" << GradeBand::Poor;
}

void TestGrade::gradeForMean()
{
    QFETCH(double, mean);
    QFETCH(QString, caption);
    QFETCH(GradeBand, band);

    const engine::Grade grade = engine::gradeForMean(mean);
    QCOMPARE(QString::fromStdString(grade.caption), caption);
    QCOMPARE(grade.band, band);
}

void TestGrade::everyBandBeginsJustAboveItsThreshold_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<QString>("atThreshold");
    QTest::addColumn<QString>("justAbove");
    QTest::addColumn<GradeBand>("bandAbove");

    // All thirteen captions, each from the mean just above its threshold; an
    // exact threshold still earns the band below it.
    const struct {
        double threshold;
        const char* at;
        const char* above;
        GradeBand band;
    } bands[] = {
        {0, "-", "1*", GradeBand::Best},        {1.25, "1*", "1", GradeBand::Best},
        {1.5, "1", "1-", GradeBand::Best},      {1.75, "1-", "2+", GradeBand::Good},
        {2, "2+", "2", GradeBand::Good},        {2.25, "2", "2-", GradeBand::Good},
        {2.5, "2-", "3+", GradeBand::Middling}, {2.75, "3+", "3", GradeBand::Middling},
        {3, "3", "3-", GradeBand::Middling},    {3.25, "3-", "4+", GradeBand::Weak},
        {3.5, "4+", "4", GradeBand::Weak},      {3.75, "4", "4-", GradeBand::Weak},
        {4, "4-", "5", GradeBand::Poor},
    };
    // Each row is named from its step, e.g. "2+ from above 1.75".
    for (const auto& step : bands)
        QTest::addRow("%s from above %g", step.above, step.threshold)
            << step.threshold << step.at << step.above << step.band;
}

void TestGrade::everyBandBeginsJustAboveItsThreshold()
{
    QFETCH(double, threshold);
    QFETCH(QString, atThreshold);
    QFETCH(QString, justAbove);
    QFETCH(GradeBand, bandAbove);

    QCOMPARE(QString::fromStdString(engine::gradeForMean(threshold).caption), atThreshold);
    // 1e-9 is far below the 0.25 between thresholds, so it crosses exactly one threshold.
    const engine::Grade above = engine::gradeForMean(threshold + 1e-9);
    QCOMPARE(QString::fromStdString(above.caption), justAbove);
    QCOMPARE(above.band, bandAbove);
}

void TestGrade::gradeForCounts_data()
{
    QTest::addColumn<JudgedCounts>("counts"); // boxes 1 to 5
    QTest::addColumn<double>("mean");
    QTest::addColumn<QString>("caption");

    // The mark of an item is 6 minus its box: box 5 gives 1 and box 1 gives 5. The mean is taken
    // over the judged items only, so nothing judged gives 0.
    QTest::newRow("nothing judged") << JudgedCounts{0, 0, 0, 0, 0} << 0.0 << "-";
    QTest::newRow("all in box 5") << JudgedCounts{0, 0, 0, 0, 7} << 1.0 << "1*";
    QTest::newRow("all in box 1") << JudgedCounts{3, 0, 0, 0, 0} << 5.0 << "5";
    QTest::newRow("boxes 3 and 5") << JudgedCounts{0, 0, 1, 0, 1} << 2.0 << "2+";
    // Marks 4, 3 and 3 give 10/3.
    QTest::newRow("box 2, twice box 3") << JudgedCounts{0, 1, 2, 0, 0} << 10.0 / 3 << "4+";
    // Marks 1, 1, 1 and 2 give 5/4 = 1.25, a threshold, so the caption stays "1*".
    QTest::newRow("three in box 5, one in box 4") << JudgedCounts{0, 0, 0, 1, 3} << 1.25 << "1*";
    // An item first answered right stands in box 3, which is mark 3. Answered wrong, it stands in
    // box 2, which is mark 4.
    QTest::newRow("one new item right") << JudgedCounts{0, 0, 1, 0, 0} << 3.0 << "3";
    QTest::newRow("one new item wrong") << JudgedCounts{0, 1, 0, 0, 0} << 4.0 << "4-";
}

void TestGrade::gradeForCounts()
{
    QFETCH(JudgedCounts, counts);
    QFETCH(double, mean);
    QFETCH(QString, caption);

    // QCOMPARE compares doubles with a fuzzy tolerance, so 10.0 / 3 matches whatever sum the grade
    // code reaches.
    QCOMPARE(engine::meanMark(counts), mean);
    QCOMPARE(QString::fromStdString(engine::gradeFor(counts).caption), caption);
}

void TestGrade::unjudgedItemsDoNotCount()
{
    // Items 1 to 10 are new in box 0, and item 11 (K) is in box 5. Only K is judged, so the mean
    // is 1 and the caption is "1*" even though most of the pool sits in box 0.
    const engine::BoxScheduler boxes = fixture::withBoxes("1 2 3 4 5 6 7 8 9 10|||||11");
    const engine::Grade grade = engine::gradeFor(boxes);
    QCOMPARE(QString::fromStdString(grade.caption), QString("1*"));
    QCOMPARE(grade.band, GradeBand::Best);
}

// The tests need no application object, so the plain main runs the slots in order.
QTEST_APPLESS_MAIN(TestGrade)
#include "tst_grade.moc"
