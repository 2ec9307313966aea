/*
 * Clamps progress to 0..1 and bends it along the chosen curve; both ends stay fixed.
 */
#include "engine/anim/Easing.h"

#include <algorithm>

namespace vantage {

float ApplyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        // Overshoots before settling: t = 0.5 gives about 1.09, so results can exceed 1.
        case Ease::OutBack: {
            const float c = 1.70158f, u = t - 1;
            return 1 + (c + 1) * u * u * u + c * u * u;
        }
    }
    return t;
}

}  // namespace vantage
