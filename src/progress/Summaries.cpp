#include "progress/Summaries.h"

#include "progress/Database.h"
#include "progress/LocalDays.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

namespace progress
{

namespace
{

// The local calendar day of a time column, as the Julian day number that
// QDate gives it: SQLite's 'localtime' asks the C library, as Qt does, so a
// day counted here is the day the writer counts.
QString dayOf(const QString& column)
{
    return QStringLiteral("CAST(julianday(%1 / 1000, 'unixepoch', 'localtime') + 0.5 AS INTEGER)")
        .arg(column);
}

// The median of `ms` over the rows of `source` (a SELECT with columns ms and
// times, one value repeated `times` times), as one value: the first value
// whose running count reaches the lower middle, and the same for the upper.
QString medianOver(const QString& source)
{
    return QStringLiteral(
               "WITH counted AS (%1),"
               " running AS (SELECT ms, sum(times) OVER (ORDER BY ms ROWS UNBOUNDED PRECEDING)"
               " AS upto, sum(times) OVER () AS total FROM counted)"
               " SELECT (min(CASE WHEN upto >= (total + 1) / 2 THEN ms END)"
               " + min(CASE WHEN upto >= total / 2 + 1 THEN ms END) + 1) / 2 FROM running")
        .arg(source);
}

// The letter or digit a wrong answer gave in place of the item asked, or an
// empty text when it gave none (a blank, an empty position, the item
// itself). The same rule as the SQL of rebuildSummaries.
QString heardAs(const QString& asked, const Answer& answer)
{
    if (answer.right || answer.given.isEmpty())
        return {};
    const int index = engine::Confusions::indexOf(answer.given.front().unicode());
    if (index < 0)
        return {};
    const QString given(QLatin1Char(engine::Confusions::characterAt(index)));
    return asked.startsWith(given) ? QString() : given;
}

qint64 startOfDay(engine::DayNumber day)
{
    return QDate::fromJulianDay(day).startOfDay().toMSecsSinceEpoch();
}

} // namespace

bool createSummaryTables(Connection& db)
{
    const QStringList statements{
        // One row a learner, local day and mode. A day that ended a series
        // without an answer in its mode keeps the grade with no answers.
        QStringLiteral("CREATE TABLE day_total ("
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " day INTEGER NOT NULL," // Julian day number of the local date
                       " mode INTEGER NOT NULL REFERENCES mode(id),"
                       " answers INTEGER NOT NULL,"
                       " right_count INTEGER NOT NULL,"
                       " median_ms INTEGER," // NULL while no answer has a response time
                       " grade TEXT,"        // of the day's last series in the mode
                       " grade_at INTEGER,"  // when that series ended
                       " PRIMARY KEY (learner, day, mode)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE item_total ("
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " item TEXT NOT NULL,"
                       " answers INTEGER NOT NULL,"
                       " right_count INTEGER NOT NULL,"
                       " last_at INTEGER NOT NULL,"
                       " median_ms INTEGER,"
                       " PRIMARY KEY (learner, item)) WITHOUT ROWID"),
        // How often each response time was taken for an item: a learner's
        // times cluster in a few hundred values, so a median is found
        // without reading the answers.
        QStringLiteral("CREATE TABLE item_time ("
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " item TEXT NOT NULL,"
                       " ms INTEGER NOT NULL,"
                       " times INTEGER NOT NULL,"
                       " PRIMARY KEY (learner, item, ms)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE heard_as ("
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " item TEXT NOT NULL,"
                       " given TEXT NOT NULL,"
                       " times INTEGER NOT NULL,"
                       " PRIMARY KEY (learner, item, given)) WITHOUT ROWID"),
    };
    for (const QString& statement : statements)
        if (!db.run(statement))
            return false;
    return true;
}

bool rebuildSummaries(Connection& db)
{
    const QString day = dayOf(QStringLiteral("at"));
    const QStringList statements{
        QStringLiteral("DELETE FROM day_total"),
        QStringLiteral("DELETE FROM item_total"),
        QStringLiteral("DELETE FROM item_time"),
        QStringLiteral("DELETE FROM heard_as"),
        // The answers in the order of their groups and times, so that each
        // group is a run of rowids with its untimed answers first: a median
        // is one or two rows found by their rowid, with no ranking.
        QStringLiteral("CREATE TEMP TABLE answer_by_day AS SELECT learner, %1 AS day, mode,"
                       " correct, response_ms AS ms FROM answer ORDER BY 1, 2, 3, 5")
            .arg(day),
        QStringLiteral(
            "WITH spans AS (SELECT learner, day, mode, min(rowid) AS first, count(*) AS n,"
            " count(ms) AS timed, sum(correct) AS right_count FROM temp.answer_by_day"
            " GROUP BY learner, day, mode)"
            " INSERT INTO day_total (learner, day, mode, answers, right_count, median_ms)"
            " SELECT s.learner, s.day, s.mode, s.n, s.right_count,"
            " CASE WHEN s.timed > 0 THEN (a.ms + b.ms + 1) / 2 END FROM spans s"
            " LEFT JOIN temp.answer_by_day a"
            " ON a.rowid = s.first + s.n - s.timed + (s.timed - 1) / 2"
            " LEFT JOIN temp.answer_by_day b ON b.rowid = s.first + s.n - s.timed + s.timed / 2"),
        QStringLiteral("DROP TABLE temp.answer_by_day"),
        // The day's last series, the later row of two at the same moment.
        QStringLiteral("WITH ends AS (SELECT learner, %1 AS day, mode, grade, at,"
                       " row_number() OVER (PARTITION BY learner, %1, mode"
                       " ORDER BY at DESC, id DESC) AS n FROM series)"
                       " INSERT INTO day_total"
                       " (learner, day, mode, answers, right_count, grade, grade_at)"
                       " SELECT learner, day, mode, 0, 0, grade, at FROM ends WHERE n = 1"
                       " ON CONFLICT (learner, day, mode)"
                       " DO UPDATE SET grade = excluded.grade, grade_at = excluded.grade_at")
            .arg(day),
        QStringLiteral("CREATE TEMP TABLE answer_by_item AS SELECT learner, asked AS item,"
                       " correct, at, response_ms AS ms FROM answer ORDER BY 1, 2, 5"),
        QStringLiteral(
            "WITH spans AS (SELECT learner, item, min(rowid) AS first, count(*) AS n,"
            " count(ms) AS timed, sum(correct) AS right_count, max(at) AS last_at"
            " FROM temp.answer_by_item GROUP BY learner, item)"
            " INSERT INTO item_total (learner, item, answers, right_count, last_at, median_ms)"
            " SELECT s.learner, s.item, s.n, s.right_count, s.last_at,"
            " CASE WHEN s.timed > 0 THEN (a.ms + b.ms + 1) / 2 END FROM spans s"
            " LEFT JOIN temp.answer_by_item a"
            " ON a.rowid = s.first + s.n - s.timed + (s.timed - 1) / 2"
            " LEFT JOIN temp.answer_by_item b ON b.rowid = s.first + s.n - s.timed + s.timed / 2"),
        QStringLiteral("INSERT INTO item_time (learner, item, ms, times)"
                       " SELECT learner, item, ms, count(*) FROM temp.answer_by_item"
                       " WHERE ms IS NOT NULL GROUP BY learner, item, ms"),
        QStringLiteral("DROP TABLE temp.answer_by_item"),
        // What heardAs() counts: the first character of a wrong answer, a
        // letter or digit other than the item's own.
        QStringLiteral("INSERT INTO heard_as (learner, item, given, times)"
                       " SELECT learner, asked, given_letter, count(*) FROM"
                       " (SELECT learner, asked, upper(substr(given, 1, 1)) AS given_letter"
                       " FROM answer WHERE correct = 0)"
                       " WHERE given_letter GLOB '[A-Z0-9]'"
                       " AND given_letter <> substr(asked, 1, 1)"
                       " GROUP BY learner, asked, given_letter"),
    };
    for (const QString& statement : statements)
        if (!db.run(statement))
            return false;
    return true;
}

bool addAnswerToSummaries(Connection& db, LearnerId learner, qint64 mode, const QString& asked,
                          const Answer& answer, qint64 at)
{
    const auto day = static_cast<qint64>(localDay(at));
    const int right = answer.right ? 1 : 0;
    const bool timed = answer.responseMs && *answer.responseMs >= 0;
    if (!db.run(QStringLiteral("INSERT INTO day_total (learner, day, mode, answers, right_count)"
                               " VALUES (?, ?, ?, 1, ?) ON CONFLICT (learner, day, mode)"
                               " DO UPDATE SET answers = answers + 1,"
                               " right_count = right_count + excluded.right_count"),
                {learner, day, mode, right}))
        return false;
    if (!db.run(
            QStringLiteral("INSERT INTO item_total (learner, item, answers, right_count, last_at)"
                           " VALUES (?, ?, 1, ?, ?) ON CONFLICT (learner, item)"
                           " DO UPDATE SET answers = answers + 1,"
                           " right_count = right_count + excluded.right_count,"
                           " last_at = max(last_at, excluded.last_at)"),
            {learner, asked, right, at}))
        return false;
    if (timed) {
        // The day's answers of the mode are few; the item's times are read
        // from their counts.
        const QString dayMedian = medianOver(QStringLiteral(
            "SELECT response_ms AS ms, 1 AS times FROM answer WHERE learner = ? AND mode = ?"
            " AND at >= ? AND at < ? AND response_ms IS NOT NULL"));
        const QString itemMedian = medianOver(
            QStringLiteral("SELECT ms, times FROM item_time WHERE learner = ? AND item = ?"));
        if (!db.run(QStringLiteral("UPDATE day_total SET median_ms = (%1)"
                                   " WHERE learner = ? AND mode = ? AND day = ?")
                        .arg(dayMedian),
                    {learner, mode, startOfDay(day), startOfDay(day + 1), learner, mode, day}) ||
            !db.run(QStringLiteral("INSERT INTO item_time (learner, item, ms, times)"
                                   " VALUES (?, ?, ?, 1) ON CONFLICT (learner, item, ms)"
                                   " DO UPDATE SET times = times + 1"),
                    {learner, asked, *answer.responseMs}) ||
            !db.run(QStringLiteral("UPDATE item_total SET median_ms = (%1)"
                                   " WHERE learner = ? AND item = ?")
                        .arg(itemMedian),
                    {learner, asked, learner, asked}))
            return false;
    }
    const QString given = heardAs(asked, answer);
    return given.isEmpty() ||
           db.run(QStringLiteral("INSERT INTO heard_as (learner, item, given, times)"
                                 " VALUES (?, ?, ?, 1) ON CONFLICT (learner, item, given)"
                                 " DO UPDATE SET times = times + 1"),
                  {learner, asked, given});
}

bool addSeriesToSummaries(Connection& db, LearnerId learner, qint64 mode, const QString& grade,
                          qint64 at)
{
    return db.run(QStringLiteral("INSERT INTO day_total"
                                 " (learner, day, mode, answers, right_count, grade, grade_at)"
                                 " VALUES (?, ?, ?, 0, 0, ?, ?) ON CONFLICT (learner, day, mode)"
                                 " DO UPDATE SET grade = excluded.grade,"
                                 " grade_at = excluded.grade_at"
                                 " WHERE grade_at IS NULL OR grade_at <= excluded.grade_at"),
                  {learner, static_cast<qint64>(localDay(at)), mode, grade, at});
}

} // namespace progress
