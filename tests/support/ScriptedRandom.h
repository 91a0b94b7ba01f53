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
    explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}

    double Uniform() override
    {
        const std::size_t next = used_++;
        return values_.empty() ? 0.0 : values_[next % values_.size()];
    }
    void Reseed() override { ++reseeds_; }

    std::size_t DrawsUsed() const { return used_; }
    int Reseeds() const { return reseeds_; }

private:
    std::vector<double> values_;
    std::size_t used_ = 0;
    int reseeds_ = 0;
};
