#pragma once

// The answer-slot row of the practice screen: slots 0 to 10 hold answers, and
// slot k + 11 holds the correction beneath slot k.
inline constexpr int kAnswerSlots = 11;
inline constexpr int kSlotCount = 2 * kAnswerSlots;

// The spelled row of Dictation, where the answer box stands while an item is
// asked: a judged item of up to kSpelledColumns positions on one line, and
// longer ones over kSpelledLines lines, each position with its correction
// beneath. Spelled slot k + kSpelledSlots holds the correction beneath k.
inline constexpr int kSpelledColumns = 22;
inline constexpr int kSpelledLines = 3;
inline constexpr int kSpelledSlots = kSpelledColumns * kSpelledLines;
inline constexpr int kSpelledSlotCount = 2 * kSpelledSlots;
