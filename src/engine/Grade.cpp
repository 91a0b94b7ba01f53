#include "engine/Grade.h"

#include "engine/BoxScheduler.h"

namespace engine
{

namespace
{

struct GradeStep {
    double above;
    const char* caption;
    GradeBand band;
};

// Each step lifts the mark once the mean lies strictly above its threshold,
// so an exact 2 still earns "2+".
constexpr std::array<GradeStep, 13> kSteps{{
    {0, "1*", GradeBand::Best},
    {1.25, "1", GradeBand::Best},
    {1.5, "1-", GradeBand::Best},
    {1.75, "2+", GradeBand::Good},
    {2, "2", GradeBand::Good},
    {2.25, "2-", GradeBand::Good},
    {2.5, "3+", GradeBand::Middling},
    {2.75, "3", GradeBand::Middling},
    {3, "3-", GradeBand::Middling},
    {3.25, "4+", GradeBand::Weak},
    {3.5, "4", GradeBand::Weak},
    {3.75, "4-", GradeBand::Weak},
    {4, "5", GradeBand::Poor},
}};

} // namespace

double meanMark(const JudgedCounts& counts)
{
    // Box 1 holds the worst-known items, so it weighs 5 and box 5 weighs 1.
    double sum = 0;
    int judged = 0;
    for (int i = 0; i < 5; ++i) {
        sum += static_cast<double>(5 - i) * counts[i];
        judged += counts[i];
    }
    if (sum > 0)
        sum /= judged;
    return sum;
}

Grade gradeForMean(double mean)
{
    Grade grade{"-", GradeBand::None}; // nothing judged yet
    for (const GradeStep& step : kSteps) {
        if (mean > step.above)
            grade = {step.caption, step.band};
    }
    return grade;
}

Grade gradeFor(const JudgedCounts& counts)
{
    return gradeForMean(meanMark(counts));
}

Grade gradeFor(const BoxScheduler& boxes)
{
    return gradeFor({boxes.boxCount(1), boxes.boxCount(2), boxes.boxCount(3), boxes.boxCount(4),
                     boxes.boxCount(5)});
}

} // namespace engine
