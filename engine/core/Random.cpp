/*
 * Draws uniform integers and floats from one lazily created generator with a fixed default seed,
 * so an added or reordered draw shifts the results after it.
 */
#include "engine/core/Random.h"

namespace vantage {

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine(0x5eed5eedULL);
    return engine;
}

void Random::Seed(uint64_t seed) { Engine().seed(seed); }

int Random::RangeInclusive(int minInclusive, int maxInclusive) {
    // An empty or single-value range returns without drawing, which leaves the sequence where it
    // was.
    if (maxInclusive <= minInclusive) return minInclusive;
    std::uniform_int_distribution<int> d(minInclusive, maxInclusive);
    return d(Engine());
}

int Random::RangeExclusive(int minInclusive, int maxExclusive) {
    if (maxExclusive - 1 <= minInclusive) return minInclusive;
    return RangeInclusive(minInclusive, maxExclusive - 1);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    std::uniform_real_distribution<float> d(min, max);
    return d(Engine());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace vantage
