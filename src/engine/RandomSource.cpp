#include "engine/RandomSource.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace engine
{

TimeOfDayRandom::TimeOfDayRandom(SecondsProvider seconds, std::uint64_t initialSeed)
    : m_seconds(std::move(seconds)), m_generator(initialSeed)
{
}

double TimeOfDayRandom::uniform()
{
    // The top 53 bits scaled by 2^-53 can never reach 1.0, which some library
    // versions of uniform_real_distribution do not promise.
    return static_cast<double>(m_generator() >> 11) * 0x1.0p-53;
}

void TimeOfDayRandom::reseed()
{
    // Taking a value from the running generator into the new seed means a
    // second reseed within the same second still starts somewhere new.
    const std::uint64_t carried = m_generator();
    const auto now = static_cast<std::uint64_t>(m_seconds ? m_seconds() : 0);
    std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                       static_cast<std::uint32_t>(carried),
                       static_cast<std::uint32_t>(carried >> 32)};
    m_generator.seed(seed);
}

std::int64_t TimeOfDayRandom::secondsSinceMidnight()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

} // namespace engine
