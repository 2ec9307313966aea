/*
 * Scales a local radius by the largest absolute axis scale: radius 0.5 under scale (1, -3, 2)
 * becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace vantage {

ColliderShape SphereCollider::Shape(const Vec3& worldScale) const {
    ColliderShape s;
    s.type = ColliderShape::Type::Sphere;
    const float scale = std::max({std::abs(worldScale.x), std::abs(worldScale.y), std::abs(worldScale.z)});
    s.radius = std::abs(radius) * scale;
    return s;
}

}  // namespace vantage
