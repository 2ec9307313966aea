#pragma once
// The one random generator every draw goes through, so that a seed replays a run exactly.
#include <cstdint>
#include <random>

namespace vantage {

class Random {
public:
    static void Seed(uint64_t seed);
    /// Uniform whole number in [minInclusive, maxInclusive]; returns min when max < min.
    static int RangeInclusive(int minInclusive, int maxInclusive);
    /// Uniform whole number in [minInclusive, maxExclusive); returns min when the range is empty.
    static int RangeExclusive(int minInclusive, int maxExclusive);
    /// Uniform float in [min, max].
    static float Range(float min, float max);
    /// Uniform float in [0, 1].
    static float Value();
    static std::mt19937_64& Engine();
};

}  // namespace vantage
