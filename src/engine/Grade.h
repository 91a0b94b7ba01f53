#pragma once

#include <array>
#include <string>

namespace engine
{

class BoxScheduler;

// How well a grade, or a level of groups, stands, in five steps that the
// screen tells apart at a glance; None while nothing is judged.
enum class GradeBand { None, Best, Good, Middling, Weak, Poor };

struct Grade {
    std::string caption; // "1*" best to "5" worst, "-" when nothing is judged
    GradeBand band = GradeBand::None;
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
