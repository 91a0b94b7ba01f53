/*
 * Turns epoch milliseconds into Julian day numbers in the local time zone, and the store's item
 * states into the histories that review reads.
 */
#include "progress/LocalDays.h"

#include <QDate>
#include <QDateTime>

namespace progress
{

engine::DayNumber localDay(qint64 ms)
{
    // The clock time is dropped and only the local date is kept, so any two moments on one local
    // date give the same number.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::LocalTime).date().toJulianDay();
}

engine::DayNumber localToday()
{
    return QDate::currentDate().toJulianDay();
}

std::vector<engine::ItemHistory> histories(const std::vector<ItemState>& items)
{
    const auto dayOf = [](const std::optional<qint64>& ms) {
        return ms ? std::optional<engine::DayNumber>(localDay(*ms)) : std::nullopt;
    };
    std::vector<engine::ItemHistory> result;
    result.reserve(items.size());
    for (const ItemState& item : items) {
        // An item is kept only when it is a single character the engine indexes; it is upper-cased
        // before it is narrowed to char.
        if (item.item.size() != 1 || engine::Confusions::indexOf(item.item.front().unicode()) < 0)
            continue;
        result.push_back({static_cast<char>(item.item.front().toUpper().unicode()), item.box,
                          dayOf(item.answeredMs), dayOf(item.rightMs)});
    }
    return result;
}

} // namespace progress
