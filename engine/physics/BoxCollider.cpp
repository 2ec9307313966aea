/*
 * Scales a box to world units; absolute values keep half extents non-negative under mirrored
 * scale.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace vantage {

ColliderShape BoxCollider::Shape(const Vec3& worldScale) const {
    ColliderShape s;
    s.type = ColliderShape::Type::Box;
    s.halfExtents = glm::abs(size * worldScale) * 0.5f;
    return s;
}

}  // namespace vantage
