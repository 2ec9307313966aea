#pragma once
// Exact ray tests against the box, sphere and capsule shapes the bodies are built from (internal
// to engine/physics). Bullet's own ray test goes through its general convex cast, which is a few
// millimetres off on round shapes; shots are judged on body parts of a few centimetres.
#include <btBulletDynamicsCommon.h>

#include <optional>

namespace vantage::physics_detail {

struct ShapeRayHit {
    float distance;    // along the unit direction
    btVector3 normal;  // world, unit
};

/// The first point where the ray enters the shape within `maxDistance`. A ray that starts
/// inside the shape does not hit it. Other shape types never hit.
std::optional<ShapeRayHit> RayHitShape(const btCollisionShape& shape, const btTransform& pose, const btVector3& origin,
                                       const btVector3& unitDirection, float maxDistance);

}  // namespace vantage::physics_detail
