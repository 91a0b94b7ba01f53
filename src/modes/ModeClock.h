#pragma once

// The intervals of the modes' timers, in one place. The program runs them as
// the modes give them: the spelling's gap between letters, Reading's second
// and its 200 ms. Tests run them faster by one factor, or drive them: armed
// timers that never fall due on their own, fired by the test one tick at a
// time, so that a test states a sequence of events instead of waiting for
// seconds.

#include <algorithm>
#include <cmath>
#include <limits>

class ModeClock
{
public:
    // The program's clock: every interval as the mode gives it.
    ModeClock() = default;

    // Every interval times the factor, and never below 1 ms.
    static ModeClock scaled(double factor) { return ModeClock(factor, false); }
    // Timers stay armed until the test fires them.
    static ModeClock driven() { return ModeClock(1.0, true); }

    // The interval a timer gets for one that a mode gives, in ms.
    int interval(int ms) const
    {
        if (m_driven)
            return std::numeric_limits<int>::max();
        return std::max(1, static_cast<int>(std::lround(ms * m_factor)));
    }

private:
    ModeClock(double factor, bool driven) : m_factor(factor), m_driven(driven) {}

    double m_factor = 1.0;
    bool m_driven = false;
};
