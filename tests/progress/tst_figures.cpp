// The figures of the Progress page and the report against a log computed by
// hand: days in the local calendar with a day of no practice between them, a
// learner with one answer, response times left empty, equal counts of what
// an item was heard as. The same log reaches the figures twice: answer by
// answer through the writer, and as a file of the first version whose
// summaries are counted when it is brought up to date. Last, the summaries
// that the writer keeps answer by answer are the ones a count of the whole
// log makes.

#include "ProgressFixture.h"
#include "progress/LocalDays.h"
#include "progress/Schema.h"
#include "progress/Summaries.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using progress::DayFigures;
using progress::ItemFigures;
using progress::LearnerId;
using progress::ProgressStore;

// Builds one learner's answer log and series ends in the Prague calendar, writes it either through
// ProgressStore or as raw first-version rows, and checks the store's figures against hand-computed
// tables. The figures checked are day and item figures, medians and percentages. The helpers for
// the log, the expected days and the expected items share the same timestamps, so changing one
// answer means recounting both expected tables. Each test starts from a fresh temporary folder
// made by init, and main fixes the time zone before any local time is computed. The last test
// compares the summary tables kept while writing with those rebuilt from the log alone.
Q_DECLARE_METATYPE(progress::ItemFigures)

namespace
{

// Milliseconds since the epoch of a wall-clock time in March 2024 in the process's time zone,
// which main sets to Prague; 4 March 09:00 there is 08:00 UTC.
qint64 localMs(int day, int hour, int minute)
{
    return QDateTime(QDate(2024, 3, day), QTime(hour, minute), Qt::LocalTime).toMSecsSinceEpoch();
}

// Julian day number of a March 2024 date, the day unit that dayFigures takes and reports.
engine::DayNumber march(int day)
{
    return QDate(2024, 3, day).toJulianDay();
}

// One logged answer paired with the box the writer is told to give the asked item after it.
struct LoggedAnswer {
    progress::Answer answer;
    int box; // the asked item's box after it
};

// Šárka's log. In Prague, 4 March 2024 is a Monday; she does not practise on
// the 5th; her answer at half past midnight on the 6th is still the 5th in
// UTC; the 9th is her last day.
std::vector<LoggedAnswer> sarkasLog()
{
    using progress::AnswerVoice;
    // Adds n whole seconds so that answers in the same minute get distinct, ordered times; n = 0
    // keeps the minute itself, as for the 23:30 answer.
    const auto at = [](int day, int hour, int minute, int n) {
        return localMs(day, hour, minute) + qint64{1000} * n;
    };
    // Twelve answers for Šárka; B is asked six times, once in groups, and the reading answers
    // carry no voice and an empty given string.
    return {
        {{at(4, 9, 0, 1), "listening", "B", "b", true, AnswerVoice::Male, 800}, 2},
        {{at(4, 9, 0, 2), "listening", "B", "D", false, AnswerVoice::Male, 1500}, 1},
        {{at(4, 9, 0, 3), "listening", "D", "D", true, AnswerVoice::Female, 600}, 2},
        {{at(4, 9, 0, 4), "listening", "B", "p", false, AnswerVoice::Female, std::nullopt}, 1},
        {{at(4, 9, 0, 5), "listening", "D", "B", false, AnswerVoice::Male, 1000}, 1},
        {{at(4, 10, 0, 1), "reading", "E", "", true, AnswerVoice::None, 700}, 2},
        {{at(4, 10, 0, 2), "reading", "E", "", false, AnswerVoice::None, 1301}, 1},
        {{at(4, 23, 30, 0), "listening", "P", "P", true, AnswerVoice::Male, 900}, 2},
        {{at(6, 0, 30, 0), "listening", "B", "D", false, AnswerVoice::Female, 1200}, 1},
        {{at(6, 10, 0, 1), "groups", "B", "_", false, AnswerVoice::Male, 2000}, 1},
        {{at(6, 10, 0, 2), "groups", "V", "W", false, AnswerVoice::Male, std::nullopt}, 1},
        {{at(9, 8, 0, 0), "listening", "B", "P", false, AnswerVoice::Female, 1101}, 1},
    };
}

std::vector<progress::SeriesEnd> sarkasSeries()
{
    // The expected tables take as a day's grade that of the mode's last series end on that local
    // day, so on the 4th the 23:40 '2-' wins over the 09:05 '3', and the 00:35 one counts for the
    // 6th.
    return {
        {localMs(4, 9, 5), "listening", "3"},
        {localMs(4, 10, 5), "reading", "1"},
        {localMs(4, 23, 40), "listening", "2-"}, // the day's last in Listening
        {localMs(6, 0, 35), "listening", "4"},
    };
}

// Lubo's single reading answer, right and without a response time, on the 6th at noon; it gives
// figures for which no median exists.
const progress::Answer kLubosOnlyAnswer{localMs(6, 12, 0),           "reading",   "7", "", true,
                                        progress::AnswerVoice::None, std::nullopt};

// What the log gives, computed by hand.
std::vector<DayFigures> sarkasDays()
{
    // Rows are ordered by day, then by mode key. The groups row of the 6th has no grade because no
    // series ended in groups, and its median 2000 is the only timed answer of two. The listening
    // answer at 00:30 counts on the 6th, not on the UTC 5th.
    return {
        // 600 800 900 1000 1500, and one without a time
        {march(4), "listening", 6, 3, 900, "2-"},
        // 700 and 1301, a half rounded up
        {march(4), "reading", 2, 1, 1001, "1"},
        {march(6), "groups", 2, 0, 2000, ""},
        {march(6), "listening", 1, 0, 1200, "4"},
        {march(9), "listening", 1, 0, 1101, ""},
    };
}

std::vector<ItemFigures> sarkasItems()
{
    // Rows are ordered by item. The box is the last logged one, the last-seen time the latest
    // answer's, and heard-as the most frequent wrong given string, counted without case, so 'p'
    // and 'P' make P's two. P lists nothing heard because its only answer was right, and E's wrong
    // answer gave an empty string.
    return {
        // 800 1101 1200 1500 2000; D twice and P twice: D comes first
        {"B", 1, 6, 1, 1200, localMs(9, 8, 0), "D"},
        // 600 and 1000
        {"D", 1, 2, 1, 800, localMs(4, 9, 0) + 5000, "B"},
        {"E", 1, 2, 1, 1001, localMs(4, 10, 0) + 2000, ""},
        {"P", 2, 1, 1, 900, localMs(4, 23, 30), ""},
        {"V", 1, 1, 0, std::nullopt, localMs(6, 10, 0) + 2000, "W"},
    };
}

// 600 700 800 900 1000 | 1101 1200 1301 1500 2000
constexpr int kSarkasMedian = 1051;

// The log through the store, answer by answer, as the program gives it.
std::pair<LearnerId, LearnerId> writeThroughStore(const QString& path)
{
    // The store creates the file with the first learner; the data folder exists because
    // QTemporaryDir made it.
    ProgressStore store(path);
    const LearnerId sarka = store.createLearner(QStringLiteral("Šárka")).id;
    const LearnerId lubo = store.createLearner(QStringLiteral("Ľubo")).id;
    // A third learner with no answers, created last so that figuresOfTheLog can fetch it as
    // learners().back().
    store.createLearner(QStringLiteral("Nobody Yet"));
    // Every answer, reading and groups included, is passed as Counted::Heard with only the asked
    // item's new box, matching the item rows that writeFirstVersion writes.
    for (const LoggedAnswer& logged : sarkasLog())
        store.recordAnswer(sarka, logged.answer,
                           {{{logged.answer.asked, logged.box}}, progress::Counted::Heard});
    for (const progress::SeriesEnd& end : sarkasSeries())
        store.recordSeries(sarka, end);
    // Lubo's answer is counted as read and sets item 7 to box 2, the box his expected ItemFigures
    // shows.
    store.recordAnswer(lubo, kLubosOnlyAnswer, {{{"7", 2}}, progress::Counted::Read});
    // Blocks until the queued writes are in the file, so the second store opened on the same path
    // sees every row.
    store.waitForWrites();
    return {sarka, lubo};
}

// The log as the first version of the file kept it, rows written directly.
std::pair<LearnerId, LearnerId> writeFirstVersion(const QString& path)
{
    progress::Connection db(path, progress::Connection::Access::ReadWriteCreate, 1000);
    // Any failed statement ends the test run at once with the statement and the database error,
    // since every later comparison depends on the whole file being written.
    const auto run = [&db](const QString& statement, const QVariantList& values = {}) {
        if (!db.run(statement, values))
            qFatal("%s: %s", qPrintable(statement), qPrintable(db.error().text()));
    };
    // Set before begin because SQLite does not change the journal mode inside an open transaction.
    run(QStringLiteral("PRAGMA journal_mode = WAL"));
    if (!db.begin() || !progress::createFirstVersion(db))
        qFatal("the first version's tables: %s", qPrintable(db.error().text()));
    // user_version 1 marks the file as the first version, so opening it with ProgressStore brings
    // it up to kSchemaVersion.
    run(QStringLiteral("PRAGMA user_version = 1"));
    run(QStringLiteral("PRAGMA application_id = %1").arg(progress::kApplicationId));
    // Ids 1 to 3 are given explicitly and are the ones returned at the end.
    run(QStringLiteral("INSERT INTO learner VALUES (1, 'Šárka', 'šárka', 0),"
                       " (2, 'Ľubo', 'ľubo', 0), (3, 'Nobody Yet', 'nobody yet', 0)"));
    run(QStringLiteral("INSERT INTO mode (key) VALUES ('listening'), ('reading'), ('groups')"));
    // The mode id is looked up by key in the same statement; a key missing from the mode table
    // would insert no row without any error, so every mode in the log must be listed above. A
    // missing response time is bound as a null QVariant.
    const auto insert = [&run](LearnerId learner, const progress::Answer& a) {
        run(QStringLiteral("INSERT INTO answer (learner, at, mode, asked, given, correct, voice,"
                           " response_ms) SELECT ?, ?, id, ?, ?, ?, ?, ? FROM mode WHERE key = ?"),
            {learner, a.atMs, a.asked, a.given, a.right ? 1 : 0, static_cast<int>(a.voice),
             a.responseMs ? QVariant(*a.responseMs) : QVariant(), a.mode});
    };
    // The upsert keeps one item row per learner and item, so after the loop each item holds the
    // box and time of its last answer.
    for (const LoggedAnswer& logged : sarkasLog()) {
        insert(1, logged.answer);
        run(QStringLiteral("INSERT INTO item (learner, item, box, answered_at) VALUES (1, ?, ?, ?)"
                           " ON CONFLICT DO UPDATE SET box = excluded.box,"
                           " answered_at = excluded.answered_at"),
            {logged.answer.asked, logged.box, logged.answer.atMs});
    }
    // Series rows resolve their mode in the same way as answers.
    for (const progress::SeriesEnd& end : sarkasSeries())
        run(QStringLiteral("INSERT INTO series (learner, at, mode, grade)"
                           " SELECT 1, ?, id, ? FROM mode WHERE key = ?"),
            {end.atMs, end.grade, end.mode});
    insert(2, kLubosOnlyAnswer);
    // Lubo's item row has no answered_at, yet his expected last-seen time is that of his answer,
    // so after the upgrade that figure has to come from the answer log.
    run(QStringLiteral("INSERT INTO item (learner, item, box) VALUES (2, '7', 2)"));
    if (!db.commit())
        qFatal("the first version's rows: %s", qPrintable(db.error().text()));
    return {1, 2};
}

// Every row of the summaries, in a fixed order, to compare two files by.
QStringList summaryRows(const QString& path)
{
    // Read-only, so listing the rows cannot change the file being compared.
    progress::Connection db(path, progress::Connection::Access::ReadOnly, 1000);
    QStringList rows;
    // Ordering by the first three columns gives the same row order whatever the order of
    // insertion, which lets two fillings of the same log compare equal.
    for (const char* table : {"day_total", "item_total", "item_time", "heard_as"}) {
        const auto found = db.rows(
            QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3").arg(QString::fromLatin1(table)));
        // A table that cannot be read yields a single line naming it, which differs from any real
        // listing and so fails the comparison.
        if (!found)
            return {QStringLiteral("cannot read %1").arg(QString::fromLatin1(table))};
        for (const QVariantList& row : *found) {
            QStringList cells{QString::fromLatin1(table)};
            for (const QVariant& cell : row)
                cells << (cell.isNull() ? QStringLiteral("NULL") : cell.toString());
            rows << cells.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// QTest::toString returns a new[] buffer that QtTest frees after printing the values of a failed
// comparison.
char* describe(const DayFigures& d)
{
    return QTest::toString(QStringLiteral("day %1 %2: %3 answers, %4 right, median %5, grade %6")
                               .arg(d.day)
                               .arg(d.mode)
                               .arg(d.answers)
                               .arg(d.right)
                               .arg(d.medianMs ? QString::number(*d.medianMs) : QStringLiteral("-"))
                               .arg(d.grade));
}

} // namespace

namespace progress
{
// QtTest finds these overloads by argument-dependent lookup, so they must live in the namespace of
// DayFigures and ItemFigures for a failed QCOMPARE to print readable values.
char* toString(const DayFigures& d)
{
    return describe(d);
}
char* toString(const ItemFigures& i)
{
    return QTest::toString(
        QStringLiteral("%1 box %2: %3 answers, %4 right, median %5, last %6, heard as '%7'")
            .arg(i.item)
            .arg(i.box)
            .arg(i.answers)
            .arg(i.right)
            .arg(i.medianMs ? QString::number(*i.medianMs) : QStringLiteral("-"))
            .arg(i.lastSeenMs)
            .arg(i.heardAs));
}
} // namespace progress

// Each private slot is a QtTest test function, and each _data slot supplies the rows of the test
// of the same name.
class TestFigures : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void figuresOfTheLog_data();
    void figuresOfTheLog();
    void daysAskedForAreTheOnesGiven_data();
    void daysAskedForAreTheOnesGiven();
    void percentRightRoundsHalfUp_data();
    void percentRightRoundsHalfUp();
    void keptSummariesAreACountOfTheLog();

private:
    // Held by pointer so that init can replace it; the old folder, with the previous row's file,
    // is removed when its QTemporaryDir is destroyed.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_path;
};

void TestFigures::init()
{
    // QtTest calls init before every test function and every data row, so each row starts with no
    // file at m_path.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_path = m_dir->filePath(QStringLiteral("progress.sqlite"));
}

void TestFigures::figuresOfTheLog_data()
{
    QTest::addColumn<bool>("firstVersion");
    QTest::newRow("written answer by answer") << false;
    QTest::newRow("a file of the first version, brought up to date") << true;
}

void TestFigures::figuresOfTheLog()
{
    QFETCH(bool, firstVersion);
    // The same checks run on both files; only the first-version file goes through the upgrade when
    // the store below opens it.
    const auto [sarka, lubo] = firstVersion ? writeFirstVersion(m_path) : writeThroughStore(m_path);

    ProgressStore store(m_path);
    QCOMPARE(store.openFault().fault, progress::Fault::None);
    // For the first-version row this shows that the upgrade ran; for the other it shows that a new
    // file starts at the current version.
    QCOMPARE(fixture::valueIn(m_path, QStringLiteral("PRAGMA user_version")).toInt(),
             progress::kSchemaVersion);
    QCOMPARE(fixture::integrityOf(m_path), QStringLiteral("ok"));
    // The log itself is left as it was.
    QCOMPARE(store.answers(sarka, 0, LLONG_MAX).size(), sarkasLog().size());

    const std::vector<DayFigures> days = store.dayFigures(sarka, march(1), march(31));
    QCOMPARE(days.size(), sarkasDays().size());
    // Compared row by row so that a failure names the first differing row.
    for (std::size_t i = 0; i < days.size(); ++i)
        QCOMPARE(days[i], sarkasDays()[i]);
    const std::vector<ItemFigures> items = store.itemFigures(sarka);
    QCOMPARE(items.size(), sarkasItems().size());
    for (std::size_t i = 0; i < items.size(); ++i)
        QCOMPARE(items[i], sarkasItems()[i]);
    // The ten timed answers have 1000 and 1101 in the middle; their mean 1050.5 rounds up to 1051.
    QCOMPARE(store.medianResponseMs(sarka), std::optional<int>(kSarkasMedian));

    // One answer, without a time.
    const std::vector<DayFigures> lubosDays = store.dayFigures(lubo, march(1), march(31));
    QCOMPARE(lubosDays.size(), std::size_t(1));
    // No series ended for Lubo, so the grade is empty, and with no timed answer the median is
    // empty too.
    QCOMPARE(lubosDays[0], (DayFigures{march(6), "reading", 1, 1, std::nullopt, ""}));
    const std::vector<ItemFigures> lubosItems = store.itemFigures(lubo);
    QCOMPARE(lubosItems.size(), std::size_t(1));
    QCOMPARE(lubosItems[0], (ItemFigures{"7", 2, 1, 1, std::nullopt, kLubosOnlyAnswer.atMs, ""}));
    QCOMPARE(store.medianResponseMs(lubo), std::nullopt);

    // A learner without answers, and one that is not there.
    const LearnerId nobody = store.learners().back().id;
    // A first day of 0 asks from the start of the Julian day count, so the range leaves nothing
    // out.
    QVERIFY(store.dayFigures(nobody, 0, march(31)).empty());
    QVERIFY(store.itemFigures(nobody).empty());
    QCOMPARE(store.medianResponseMs(nobody), std::nullopt);
    // 9999 is an id that no learner has.
    QVERIFY(store.itemFigures(9999).empty());

    // The figures go with a learner who is deleted.
    QCOMPARE(store.deleteLearner(sarka).fault, progress::Fault::None);
    // The two counts are summed so that one comparison with zero covers day_total and item_total;
    // learner 1 is Šárka in the first-version rows.
    QCOMPARE(fixture::countIn(m_path, QStringLiteral("SELECT (SELECT count(*) FROM day_total"
                                                     " WHERE learner = 1) + (SELECT count(*)"
                                                     " FROM item_total WHERE learner = 1)")),
             qint64(0));
}

void TestFigures::daysAskedForAreTheOnesGiven_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<QList<int>>("dayIndices"); // into sarkasDays()

    // Ranges include both ends: 6 to 6 gives both rows of the 6th, and 7 to 9 includes the 9th.
    QTest::newRow("the whole month") << 1 << 31 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("one day") << 6 << 6 << QList<int>{2, 3};
    // The 5th has no local practice; the 00:30 answer of the 6th, which is the 5th in UTC, must
    // not appear here.
    QTest::newRow("only the day without practice") << 5 << 5 << QList<int>{};
    QTest::newRow("from the day without practice") << 5 << 8 << QList<int>{2, 3};
    QTest::newRow("the last day at the end") << 7 << 9 << QList<int>{4};
    QTest::newRow("before any practice") << 1 << 3 << QList<int>{};
    // A first day after the last gives no rows rather than an error.
    QTest::newRow("first after last") << 9 << 4 << QList<int>{};
}

void TestFigures::daysAskedForAreTheOnesGiven()
{
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QList<int>, dayIndices);
    // Only the store-written file is used here; figuresOfTheLog covers the first-version file.
    const LearnerId sarka = writeThroughStore(m_path).first;
    ProgressStore store(m_path);
    std::vector<DayFigures> expected;
    for (const int index : dayIndices)
        expected.push_back(sarkasDays()[static_cast<std::size_t>(index)]);
    // Vector equality also checks the order of the rows.
    QVERIFY(store.dayFigures(sarka, march(first), march(last)) == expected);
}

void TestFigures::percentRightRoundsHalfUp_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("percent");
    // No answers gives 0 instead of a division by zero.
    QTest::newRow("none answered") << 0 << 0 << 0;
    QTest::newRow("all") << 7 << 7 << 100;
    // 1 of 3 is 33.33 percent and rounds down; 2 of 3 is 66.67 and rounds up.
    QTest::newRow("one of three") << 1 << 3 << 33;
    QTest::newRow("two of three") << 2 << 3 << 67;
    // 1 of 200 is exactly 0.5 percent and rounds up to 1; 199 of 200 is 99.5 and rounds up to 100.
    QTest::newRow("a half percent up") << 1 << 200 << 1;
    QTest::newRow("just below a half") << 199 << 200 << 100;
    // 2000000000 right answers times 100 is beyond the range of int, so this row passes only if
    // percentRight does not form that product in int; the exact value 99.99999995 rounds to 100.
    QTest::newRow("many") << 2000000000 << 2000000001 << 100;
}

void TestFigures::percentRightRoundsHalfUp()
{
    QFETCH(int, right);
    QFETCH(int, answers);
    QFETCH(int, percent);
    QCOMPARE(progress::percentRight(right, answers), percent);
}

// Random answers of three learners over days that include the change to
// summer time, through the writer; then the same file's summaries counted
// from its log alone.
void TestFigures::keptSummariesAreACountOfTheLog()
{
    // A fixed seed makes every run write the same log, so a failure can be repeated.
    QRandomGenerator random(32);
    {
        // The store is closed at the end of the block, after its writes are waited for, before the
        // file is read directly.
        ProgressStore store(m_path);
        std::vector<LearnerId> learners;
        for (const char* name : {"Adam", "Eva", "Ema"})
            learners.push_back(store.createLearner(QString::fromLatin1(name)).id);
        const char* const modes[] = {"listening", "groups", "reading", "dictation"};
        const QString items = QStringLiteral("BDPVEG37");
        const QString given = QStringLiteral("BDPVEG37bdp_ ");
        // Starts at 20:00 on 28 March, local time, before Prague's change to summer time on 31
        // March.
        qint64 at = localMs(30, 20, 0) - qint64{2} * 86400000;
        for (int n = 0; n < 240; ++n) {
            // One step in four jumps 1 to 19 whole hours and the rest advance one second, so
            // answers both pile up within a day and spread over days and the clock change.
            at += random.bounded(4) == 0 ? 3600000 * random.bounded(1, 20) : 1000;
            const QString asked = items.mid(random.bounded(items.size()), 1);
            const QString typed = given.mid(random.bounded(given.size()), 1);
            // A typed lower-case letter counts as right, so 'b' for B is right; '_' and the space
            // are never right, as no item is one of them.
            const bool right = typed.toUpper() == asked;
            // One answer in five has no time; the others take 400 to 950 ms in steps of 50.
            const progress::Answer answer{at,
                                          QString::fromLatin1(modes[random.bounded(4)]),
                                          asked,
                                          typed,
                                          right,
                                          progress::AnswerVoice::Male,
                                          random.bounded(5) == 0
                                              ? std::nullopt
                                              : std::optional<int>(400 + random.bounded(12) * 50)};
            const LearnerId learner = learners[random.bounded(3)];
            // Every answer sets only the asked item, to box 1.
            store.recordAnswer(learner, answer, {{{asked, 1}}, progress::Counted::Heard});
            // About one answer in six ends a series one millisecond later, graded 1 to 5 by n.
            if (random.bounded(6) == 0)
                store.recordSeries(learner, {at + 1, answer.mode, QString::number(n % 5 + 1)});
        }
        QVERIFY(store.waitForWrites(60000));
    }
    const QStringList kept = summaryRows(m_path);
    // A floor of 100 rows guards against comparing two nearly empty listings.
    QVERIFY(kept.size() > 100);

    progress::Connection db(m_path, progress::Connection::Access::ReadWrite, 1000);
    QVERIFY(db.begin());
    // The rebuild runs in a transaction of its own, committed before the rows are listed again.
    QVERIFY(progress::rebuildSummaries(db));
    QVERIFY(db.commit());
    QCOMPARE(summaryRows(m_path), kept);
}

int main(int argc, char** argv)
{
    // The days are those of Prague, with its summer time from 31 March 2024.
    qputenv("TZ", "Europe/Prague");
    // tzset makes the C library take up the TZ just set, before QCoreApplication starts or any
    // local time is computed.
    tzset();
    QCoreApplication app(argc, argv);
    TestFigures test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_figures.moc"
