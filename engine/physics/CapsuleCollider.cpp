/*
 * Scales the capsule's radius and height to world units.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace vantage {

ColliderShape CapsuleCollider::Shape(const Vec3& worldScale) const {
    ColliderShape s;
    s.type = ColliderShape::Type::Capsule;
    s.axis = std::clamp(direction, 0, 2);
    const Vec3 scale(std::abs(worldScale.x), std::abs(worldScale.y), std::abs(worldScale.z));
    // The larger cross scale wins: along y with scale (2, 1, 3), radius 0.5 becomes 1.5 and height
    // 2 is raised to 3.
    const float across = std::max(scale[(s.axis + 1) % 3], scale[(s.axis + 2) % 3]);
    s.radius = std::abs(radius) * across;
    s.height = std::max(std::abs(height) * scale[s.axis], 2 * s.radius);
    return s;
}

}  // namespace vantage
