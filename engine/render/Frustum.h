#pragma once
// The six planes of a camera's (or the sun's) view volume, for culling.
#include <array>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace vantage {

/// Points p with dot(normal, p) + distance >= 0 are on the inner side.
struct Plane {
    Vec3 normal{0, 1, 0};
    float distance = 0;
    float SignedDistance(const Vec3& p) const { return glm::dot(normal, p) + distance; }
};

class Frustum {
public:
    /// From a view-projection matrix with GL's -w..w clip volume.
    static Frustum FromViewProjection(const Mat4& viewProjection);
    /// False only when the box is wholly outside one plane (conservative: may say true for a
    /// box just outside a corner).
    bool Intersects(const Bounds& b) const;
    bool Contains(const Vec3& p) const;
    const std::array<Plane, 6>& Planes() const { return planes_; }

private:
    std::array<Plane, 6> planes_{};
};

}  // namespace vantage
