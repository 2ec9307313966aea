#include "engine/render/ShadowFit.h"

#include <algorithm>
#include <cmath>

namespace vantage {

namespace {
// Casters this far behind the lit region (towards the sun) still cast into it: tall buildings.
constexpr float kPullBack = 200;
}

Mat4 FitSunShadow(const ShadowView& v) {
    const float radius = std::ceil(std::max(1.0f, std::min(v.shadowDistance, v.farClip)));
    const Vec3 centre = v.cameraPosition;

    Vec3 dir = math::SafeNormalize(v.sunDirection);
    if (glm::length(dir) < 0.5f) dir = {0, -1, 0};
    const Vec3 up = std::fabs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    const Quat toWorld = math::LookRotation(dir, up);
    const Quat toLight = glm::inverse(toWorld);

    Vec3 c = toLight * centre;
    const float texel = 2 * radius / float(std::max(1, v.resolution));
    c.x = std::floor(c.x / texel) * texel;
    c.y = std::floor(c.y / texel) * texel;
    c.z = std::floor(c.z);  // depth needs no precision here; whole units keep the box still

    const Mat4 view = glm::translate(Mat4(1), -Vec3(c.x, c.y, c.z - radius - kPullBack)) * glm::mat4_cast(toLight);
    const Mat4 proj = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2 * radius + kPullBack);
    return proj * view;
}

}  // namespace vantage
