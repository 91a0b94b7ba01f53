#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace engine
{

class BoxScheduler;

// Colours as 0xRRGGBB values: red in the high byte, blue in the low one.
inline constexpr std::uint32_t kGradeGrey = 0xE0E0E0;
inline constexpr std::uint32_t kGradeGreen = 0x00FF00;
inline constexpr std::uint32_t kGradeDarkGreen = 0x004000;
inline constexpr std::uint32_t kGradeBrown = 0x804000;
inline constexpr std::uint32_t kGradeDarkRed = 0x800000;
inline constexpr std::uint32_t kGradeRed = 0xFF0000;

struct Grade {
    std::string caption; // "1*" best to "5" worst, "-" when nothing is judged
    std::uint32_t colour = kGradeGrey;
};

// Counts of boxes 1 to 5, box 1 first.
using JudgedCounts = std::array<int, 5>;

// The mean mark of the judged items, 1 (all in box 5) to 5 (all in box 1),
// or 0 when none is judged.
double meanMark(const JudgedCounts& counts);

Grade gradeForMean(double mean);
Grade gradeFor(const JudgedCounts& counts);
Grade gradeFor(const BoxScheduler& boxes);

} // namespace engine
