#include "engine/anim/IndicatorMath.h"

#include <algorithm>
#include <cmath>

namespace vantage {

IndicatorPlacement PlaceIndicator(const Mat4& viewProjection, const Vec3& world, const Vec2& screenSize,
                                  const Vec2& margin) {
    IndicatorPlacement out;
    const Vec2 half = screenSize * 0.5f;
    const Vec4 clip = viewProjection * Vec4(world, 1);
    Vec2 ndc;
    if (clip.w > 1e-5f) {
        ndc = Vec2(clip) / clip.w;
        if (std::abs(ndc.x) <= 1 && std::abs(ndc.y) <= 1) {
            out.onScreen = true;
            out.position = (ndc + 1.0f) * half;
            out.angle = -90;  // a marker over the point points down at it
            return out;
        }
    } else {
        // Behind the camera the projection mirrors; the clip coordinates before the divide still
        // point the right way round.
        ndc = Vec2(clip) / std::max(std::abs(clip.w), 1e-5f);
        if (glm::length(ndc) < 1e-6f) ndc = Vec2(0, -1);  // straight behind: point down
    }
    // From the centre towards the point, stretched until it meets the inset edge.
    const Vec2 d = ndc * half;
    const Vec2 room = glm::max(half - margin, Vec2(0));
    const float sx = std::abs(d.x) > 1e-6f ? room.x / std::abs(d.x) : 1e30f;
    const float sy = std::abs(d.y) > 1e-6f ? room.y / std::abs(d.y) : 1e30f;
    out.position = half + d * std::min(sx, sy);
    out.angle = glm::degrees(std::atan2(d.y, d.x));
    return out;
}

}  // namespace vantage
