#pragma once

// The answer-slot row of the practice screen: slots 0 to 10 hold answers, and
// slot k + 11 holds the correction beneath slot k.
inline constexpr int kAnswerSlots = 11;
inline constexpr int kSlotCount = 2 * kAnswerSlots;
