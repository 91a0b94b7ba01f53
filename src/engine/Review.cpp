/*
 * Turns remembered item histories into starting boxes and due counts. clampedBox first brings a
 * stored box into 0 to 5, and reviewInterval and dueDay give the day an item falls due. isDue
 * compares that day with today. restoreBoxes and countDue apply the same letter filter to a whole
 * list.
 */
#include "engine/Review.h"

#include <algorithm>

namespace engine
{

namespace
{

int clampedBox(int box)
{
    return std::clamp(box, kFirstBox, kLastBox);
}

// The letter upper case, or 0 when no item carries it.
char itemLetter(char letter)
{
    if (letter >= 'a' && letter <= 'z')
        return static_cast<char>(letter - 'a' + 'A');
    if ((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9'))
        return letter;
    return 0;
}

} // namespace

int reviewInterval(int box)
{
    if (box <= kFirstBox || box > kLastBox)
        return 0;
    // Box 3, say, waits kReviewIntervals[3] = 4 days.
    return kReviewIntervals[static_cast<std::size_t>(box)];
}

std::optional<DayNumber> dueDay(const ItemHistory& item)
{
    const int interval = reviewInterval(clampedBox(item.box));
    if (interval == 0)
        return std::nullopt;
    const std::optional<DayNumber> from = item.lastRight ? item.lastRight : item.lastAnswered;
    if (!from)
        return std::nullopt;
    // An item last answered right on day 100 in box 3 is due on day 104.
    return *from + interval;
}

bool isDue(const ItemHistory& item, DayNumber today)
{
    if (item.lastAnswered && today < *item.lastAnswered)
        return false;
    const std::optional<DayNumber> due = dueDay(item);
    return due && today >= *due;
}

int restoredBox(const ItemHistory& item, DayNumber today)
{
    const int box = clampedBox(item.box);
    if (!isDue(item, today))
        return box;
    // A due item in box 4 starts in box 3, while one due in box 1 stays in box 1. Box 0 is never
    // due, so it stays at 0.
    return std::max(box - 1, kFirstBox + 1);
}

std::vector<RestoredBox> restoreBoxes(const std::vector<ItemHistory>& items, DayNumber today)
{
    std::vector<RestoredBox> boxes;
    boxes.reserve(items.size());
    for (const ItemHistory& item : items) {
        // A lower-case "b" comes back as "B"; anything else outside the pool is dropped.
        const char letter = itemLetter(item.letter);
        if (letter != 0)
            boxes.push_back({letter, restoredBox(item, today)});
    }
    return boxes;
}

int countDue(const std::vector<ItemHistory>& items, DayNumber today)
{
    return static_cast<int>(
        std::count_if(items.begin(), items.end(), [today](const ItemHistory& item) {
            return itemLetter(item.letter) != 0 && isDue(item, today);
        }));
}

} // namespace engine
