#pragma once

// The intervals of the modes' timers, in one place. The program runs them as
// the modes give them: the spelling's gap between letters, Reading's second
// and its 200 ms. Tests run them faster by one factor, or drive them: armed
// timers that never fall due on their own, fired by the test one tick at a
// time, so that a test states a sequence of events instead of waiting for
// seconds. The same clock tells the time the modes measure a response in:
// the system's monotonic time, or a driven clock's, which moves only when
// the test moves it.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

class ModeClock
{
public:
    // The program's clock: every interval as the mode gives it.
    ModeClock() = default;

    // Every interval times the factor, and never below 1 ms.
    static ModeClock scaled(double factor) { return ModeClock(factor, false); }
    // Timers stay armed until the test fires them, and the time stands
    // still until the test moves it on.
    static ModeClock driven() { return ModeClock(1.0, true); }

    // The interval a timer gets for one that a mode gives, in ms.
    int interval(int ms) const
    {
        if (m_driven)
            return std::numeric_limits<int>::max();
        return std::max(1, static_cast<int>(std::lround(ms * m_factor)));
    }

    // The time now, in ms of a monotonic clock.
    std::int64_t nowMs() const
    {
        if (m_drivenNow)
            return *m_drivenNow;
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // Moves a driven clock's time on; every copy of the clock shares it. The
    // system's time moves by itself.
    void advance(int ms) const
    {
        if (m_drivenNow)
            *m_drivenNow += ms;
    }

private:
    ModeClock(double factor, bool driven)
        : m_factor(factor), m_driven(driven),
          m_drivenNow(driven ? std::make_shared<std::int64_t>(0) : nullptr)
    {
    }

    double m_factor = 1.0;
    bool m_driven = false;
    std::shared_ptr<std::int64_t> m_drivenNow; // null: the system's time
};
