#pragma once
// A colour as a function of a value in 0..1: colour keys at increasing times, blended linearly
// between neighbours and held beyond the first and last key. In scene files:
//   {"keys": [{"time": 0, "color": "#FF0000"}, {"time": 1, "color": "#00FF00"}]}
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Records.h"

struct ColorKey {
    float time = 0;
    vantage::Color color;
};

struct ColorGradient {
    std::vector<ColorKey> keys;
    /// White without keys.
    vantage::Color Evaluate(float t) const;
};

template <>
struct vantage::RecordTraits<ColorKey> {
    static constexpr auto fields = std::make_tuple(vantage::RecordField{"time", &ColorKey::time},
                                                   vantage::RecordField{"color", &ColorKey::color});
};
template <>
struct vantage::RecordTraits<ColorGradient> {
    static constexpr auto fields = std::make_tuple(vantage::RecordField{"keys", &ColorGradient::keys});
};
