#pragma once

// The store's times as the local calendar days that review counts in.

#include "engine/Review.h"
#include "progress/Records.h"

#include <vector>

namespace progress
{

// The local calendar day of a moment given in ms since the epoch (UTC), in
// the system's time zone; consecutive days are one apart, summer time or not.
engine::DayNumber localDay(qint64 ms);
engine::DayNumber localToday();

// The items as review reads them. Items that are not one letter or digit are
// left out.
std::vector<engine::ItemHistory> histories(const std::vector<ItemState>& items);

} // namespace progress
