#pragma once
// Where the sun's shadow map lies for one camera: an orthographic box along the sun's direction
// around everything within the shadow distance of the camera. It is centred on the camera, not on
// the view, so a camera that only turns (a sniper looking around) keeps the same map and a still
// scene need not draw it again; the centre is snapped to whole texels so shadow edges do not
// shimmer as the camera moves.
#include "engine/core/Math.h"

namespace vantage {

struct ShadowView {
    Vec3 cameraPosition{0};
    float farClip = 1000;
    float shadowDistance = 50;
    Vec3 sunDirection{0, -1, 0};
    int resolution = 1024;
};

/// World to the shadow map's GL clip space.
Mat4 FitSunShadow(const ShadowView& v);

}  // namespace vantage
