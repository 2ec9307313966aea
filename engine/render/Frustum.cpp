#include "engine/render/Frustum.h"

namespace vantage {

Frustum Frustum::FromViewProjection(const Mat4& m) {
    // Gribb and Hartmann: each plane is the fourth row plus or minus one of the others.
    auto row = [&](int r) { return Vec4(m[0][r], m[1][r], m[2][r], m[3][r]); };
    const Vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    const Vec4 raw[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    Frustum f;
    for (int i = 0; i < 6; ++i) {
        const Vec3 n(raw[i]);
        const float len = glm::length(n);
        const float inv = len > 0 ? 1.0f / len : 0.0f;
        f.planes_[i] = {n * inv, raw[i].w * inv};
    }
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Plane& p : planes_) {
        // The corner furthest along the plane's normal.
        const Vec3 v(p.normal.x >= 0 ? b.max.x : b.min.x, p.normal.y >= 0 ? b.max.y : b.min.y,
                     p.normal.z >= 0 ? b.max.z : b.min.z);
        if (p.SignedDistance(v) < 0) return false;
    }
    return true;
}

bool Frustum::Contains(const Vec3& pt) const {
    for (const Plane& p : planes_)
        if (p.SignedDistance(pt) < 0) return false;
    return true;
}

}  // namespace vantage
