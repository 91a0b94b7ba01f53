/*
 * Reads a learner's summary tables through Connection::rows and turns the rows into DayFigures and
 * ItemFigures, with counts clamped to int and nulls kept as none. Items follow the order
 * engine::Confusions gives letters and digits, with anything else after them. For each item, the
 * most common wrong answer comes from heard_as and is merged into the item totals by item key. The
 * median response time is computed in SQL from per-time counts. Any failed query gives none, and
 * the reason stays in the connection's error.
 */
#include "progress/Figures.h"

#include "progress/Database.h"

#include <algorithm>
#include <climits>
#include <map>

namespace progress
{

namespace
{

int orderOf(const QString& item)
{
    // Only a one-character item can have an index; a longer string, or a character the engine does
    // not know, sorts last at kCharacterCount.
    const int index = item.size() == 1 ? engine::Confusions::indexOf(item.front().unicode()) : -1;
    return index >= 0 ? index : engine::kCharacterCount;
}

int countOf(const QVariant& value)
{
    // Negative values become 0 and values beyond int become INT_MAX, so a damaged count cannot
    // wrap; a null reads as 0.
    return static_cast<int>(std::clamp<qint64>(value.toLongLong(), 0, INT_MAX));
}

std::optional<int> msOrNone(const QVariant& value)
{
    // SQL NULL stays none rather than becoming 0 ms.
    return value.isNull() ? std::nullopt : std::optional<int>(countOf(value));
}

} // namespace

std::optional<std::vector<DayFigures>>
readDayFigures(Connection& db, LearnerId learner, engine::DayNumber first, engine::DayNumber last)
{
    const auto found =
        db.rows(QStringLiteral("SELECT d.day, m.key, d.answers, d.right_count, d.median_ms, d.grade"
                               " FROM day_total d JOIN mode m ON m.id = d.mode"
                               " WHERE d.learner = ? AND d.day BETWEEN ? AND ? AND d.answers > 0"
                               " ORDER BY d.day, m.key"),
                {learner, static_cast<qint64>(first), static_cast<qint64>(last)});
    if (!found)
        return std::nullopt;
    std::vector<DayFigures> days;
    days.reserve(found->size());
    // Row indexes follow the SELECT's column order: day, mode key, answers, right, median, grade.
    for (const QVariantList& row : *found)
        days.push_back({row[0].toLongLong(), row[1].toString(), countOf(row[2]), countOf(row[3]),
                        msOrNone(row[4]), row[5].toString()});
    return days;
}

std::optional<std::vector<ItemFigures>> readItemFigures(Connection& db, LearnerId learner)
{
    const QVariantList key{learner};
    const auto totals = db.rows(
        QStringLiteral("SELECT t.item, coalesce(i.box, 0), t.answers, t.right_count, t.median_ms,"
                       " t.last_at FROM item_total t LEFT JOIN item i"
                       " ON i.learner = t.learner AND i.item = t.item"
                       " WHERE t.learner = ? AND t.answers > 0"),
        key);
    const auto heard =
        db.rows(QStringLiteral("SELECT item, given, times FROM heard_as WHERE learner = ?"), key);
    // Both queries run before either result is checked; if either fails, nothing is returned.
    if (!totals || !heard)
        return std::nullopt;

    // The most often given for each item; of equal counts, the first of A to
    // Z, 0 to 9.
    std::map<QString, std::pair<int, QString>> most;
    for (const QVariantList& row : *heard) {
        const QString item = row[0].toString();
        const QString given = row[1].toString();
        const int times = countOf(row[2]);
        // try_emplace adds an item's first row; a later row replaces it when given more often, or
        // equally often and earlier in the order: (3, "B") then (3, "A") ends at "A".
        auto [it, added] = most.try_emplace(item, times, given);
        if (!added && (times > it->second.first ||
                       (times == it->second.first && orderOf(given) < orderOf(it->second.second))))
            it->second = {times, given};
    }

    std::vector<ItemFigures> items;
    items.reserve(totals->size());
    for (const QVariantList& row : *totals) {
        ItemFigures figures{row[0].toString(), countOf(row[1]),  countOf(row[2]),
                            countOf(row[3]),   msOrNone(row[4]), row[5].toLongLong(),
                            QString()};
        // Items with no heard_as row keep an empty heardAs.
        if (const auto it = most.find(figures.item); it != most.end())
            figures.heardAs = it->second.second;
        items.push_back(std::move(figures));
    }
    // Equal orders (all items outside the known set share kCharacterCount) fall back to string
    // comparison, so the result does not depend on the order of the rows.
    std::sort(items.begin(), items.end(), [](const ItemFigures& a, const ItemFigures& b) {
        const int orderA = orderOf(a.item);
        const int orderB = orderOf(b.item);
        return orderA != orderB ? orderA < orderB : a.item < b.item;
    });
    return items;
}

std::optional<int> readMedianResponse(Connection& db, LearnerId learner)
{
    // counted sums the times for each ms value, and running adds them up in ms order. The two
    // minima pick the lower and upper middle values, averaged and rounded up: 300 ms twice and 500
    // ms twice gives a total of 4, thresholds 2 and 3, so 300 and 500, and (300 + 500 + 1) / 2 =
    // 400. With an odd total both minima pick the same value. No rows give NULL.
    const std::optional<QVariant> median =
        db.value(QStringLiteral("WITH counted AS (SELECT ms, sum(times) AS times FROM item_time"
                                " WHERE learner = ? GROUP BY ms),"
                                " running AS (SELECT ms, sum(times) OVER (ORDER BY ms"
                                " ROWS UNBOUNDED PRECEDING) AS upto, sum(times) OVER () AS total"
                                " FROM counted)"
                                " SELECT (min(CASE WHEN upto >= (total + 1) / 2 THEN ms END)"
                                " + min(CASE WHEN upto >= total / 2 + 1 THEN ms END) + 1) / 2"
                                " FROM running"),
                 {learner});
    // A failed query and a NULL median both give none.
    return median ? msOrNone(*median) : std::nullopt;
}

int percentRight(int right, int answers)
{
    if (answers <= 0)
        return 0;
    // Integer form of right / answers × 100 + 0.5, in 64 bits so that 200 × right cannot overflow:
    // 1 of 8 gives (200 + 8) / 16 = 13, which is 12.5 rounded up.
    return static_cast<int>((200 * static_cast<qint64>(right) + answers) /
                            (2 * static_cast<qint64>(answers)));
}

} // namespace progress
