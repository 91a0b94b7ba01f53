#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace engine
{

// Uniform values for the draws of the scheduler. Callers reseed from the
// time of day once before each draw.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    // A value in [0, 1).
    virtual double uniform() = 0;

    // Mixes the current time of day, in whole seconds, into the state.
    virtual void reseed() = 0;
};

// The source the program uses.
class TimeOfDayRandom : public RandomSource
{
public:
    using SecondsProvider = std::function<std::int64_t()>;

    // The provider gives the seconds that reseed() mixes in; tests pass a fixed
    // one. The initial seed only matters for draws made before any reseed.
    explicit TimeOfDayRandom(SecondsProvider seconds = secondsSinceMidnight,
                             std::uint64_t initialSeed = 0x4B6F7276616E7461);

    double uniform() override;
    void reseed() override;

    // Local time of day, 0 to 86399.
    static std::int64_t secondsSinceMidnight();

private:
    SecondsProvider m_seconds;
    std::mt19937_64 m_generator;
};

} // namespace engine
