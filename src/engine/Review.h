#pragma once

// Review spread over days: each box has an interval, and an item whose
// interval has passed since it was last answered right is due. At a mode
// start a due item starts one box lower, so that the box weights ask it more
// often.
//
// Days are local calendar days given as day numbers, consecutive days one
// apart; the caller reads the clock and converts, so that the rule itself
// never looks at a clock.
//
// The restore is a function of what the answers left behind: the box an item
// was in after its last verdict and its last days. Nothing it returns is to be
// stored back; a due item therefore starts one box lower at every mode start
// until it is answered right, and starting again the same day never moves it
// further down.

#include "engine/BoxScheduler.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine
{

using DayNumber = std::int64_t;

// Days from the last right answer until an item in a box is due again, boxes
// 0 to 5. Box 0 holds items never judged, which are never due.
inline constexpr std::array<int, kLastBox + 1> kReviewIntervals{0, 1, 2, 4, 7, 14};

// The interval of a box in days, or 0 for box 0 and any box outside 1 to 5.
int reviewInterval(int box);

// What is remembered of one item between runs.
struct ItemHistory {
    char letter = 0; // "A" to "Z", "0" to "9"
    int box = kFirstBox;
    std::optional<DayNumber> lastAnswered;
    std::optional<DayNumber> lastRight;
};

// The first day the item is due, or none when it never is: from the last
// right answer, or from the last answer for an item never answered right
// (one moved down as a confused letter and not answered since has no clock).
// A wrong answer since the last right one does not restart the clock: that
// answer has already moved the item two boxes down, to a shorter interval.
std::optional<DayNumber> dueDay(const ItemHistory& item);

// Whether the item is due on `today`. A day before its last answer (a clock
// set back) makes nothing due.
bool isDue(const ItemHistory& item, DayNumber today);

// The box an item starts a mode in: its remembered box, one lower when it is
// due, never below box 1. A box outside 0 to 5 from a damaged record is
// brought to the nearest one.
int restoredBox(const ItemHistory& item, DayNumber today);

struct RestoredBox {
    char letter = 0;
    int box = kFirstBox;

    bool operator==(const RestoredBox&) const = default;
};

// The starting box of every remembered item, in the order given. Items whose
// letter is not "A" to "Z" or "0" to "9" (either case) are left out; the
// letters come back upper case.
std::vector<RestoredBox> restoreBoxes(const std::vector<ItemHistory>& items, DayNumber today);

// How many of the items are due on `today`, for the menu's "Due today".
int countDue(const std::vector<ItemHistory>& items, DayNumber today);

} // namespace engine
