#pragma once
// Where the sun's shadow map lies for one camera: an orthographic box along the sun's
// direction around the part of the view within the shadow distance. Its centre is snapped to
// whole shadow-map texels so shadow edges do not shimmer as the camera moves.
#include "engine/core/Math.h"

namespace vantage {

struct ShadowView {
    Vec3 cameraPosition{0};
    Vec3 cameraForward{0, 0, 1};
    float fieldOfView = 60;  // degrees, vertical
    float aspect = 1;
    float farClip = 1000;
    float shadowDistance = 50;
    Vec3 sunDirection{0, -1, 0};
    int resolution = 1024;
};

/// World to the shadow map's GL clip space.
Mat4 FitSunShadow(const ShadowView& v);

}  // namespace vantage
