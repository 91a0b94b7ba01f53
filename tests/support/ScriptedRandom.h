#pragma once

#include "engine/RandomSource.h"

#include <cstddef>
#include <utility>
#include <vector>

// Plays back a fixed list of values, for tests that need to know which item
// a draw lands on. The list starts over when it runs out.
class ScriptedRandom : public engine::RandomSource
{
public:
    explicit ScriptedRandom(std::vector<double> values) : m_values(std::move(values)) {}

    double uniform() override
    {
        const std::size_t next = m_used++;
        return m_values.empty() ? 0.0 : m_values[next % m_values.size()];
    }
    void reseed() override { ++m_reseeds; }

    std::size_t drawsUsed() const { return m_used; }
    int reseeds() const { return m_reseeds; }

private:
    std::vector<double> m_values;
    std::size_t m_used = 0;
    int m_reseeds = 0;
};
