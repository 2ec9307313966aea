/*
 * Finds the first key at or after t and blends towards it from the key before, which relies on the
 * keys being sorted by time.
 */
#include "game/sniper/ColorGradient.h"

using namespace vantage;

Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const ColorKey& a = keys[i - 1];
        const ColorKey& b = keys[i];
        if (t > b.time) continue;
        const float span = b.time - a.time;
        // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.1 / 0.4 = 0.25.
        const float f = span > 0 ? (t - a.time) / span : 1;
        return {math::Lerp(a.color.r, b.color.r, f), math::Lerp(a.color.g, b.color.g, f),
                math::Lerp(a.color.b, b.color.b, f), math::Lerp(a.color.a, b.color.a, f)};
    }
    return keys.back().color;
}
