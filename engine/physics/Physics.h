#pragma once
// The physics module: components, the system, and queries against the current runtime's
// physics system. With no system running, queries find nothing and settings are ignored.
// Layer masks have bit n for layer n (layers::Bit); distances are world units (metres).
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace vantage {

/// Registers the physics components' scene fields: Rigidbody, BoxCollider, SphereCollider,
/// CapsuleCollider, CharacterJoint.
void RegisterPhysicsTypes();

class Physics {
public:
    using Triggers = QueryTriggerInteraction;

    /// The nearest collider along the ray.
    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                             float maxDistance = kInfinity, int layerMask = layers::kAll,
                                             Triggers triggers = Triggers::UseGlobal);
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                              float maxDistance = kInfinity, int layerMask = layers::kAll,
                                              Triggers triggers = Triggers::UseGlobal);
    /// The same into `hits`, a buffer the caller keeps (per-frame queries).
    static void RaycastAll(std::vector<RaycastHit>& hits, const Vec3& origin, const Vec3& direction,
                           float maxDistance = kInfinity, int layerMask = layers::kAll,
                           Triggers triggers = Triggers::UseGlobal);
    /// The first collider a box meets when swept from `center` along `direction`; one it
    /// overlaps at the start is met at distance 0.
    static std::optional<RaycastHit> BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                             const Quat& orientation = Quat(1, 0, 0, 0),
                                             float maxDistance = kInfinity, int layerMask = layers::kAll,
                                             Triggers triggers = Triggers::UseGlobal);
    /// Every collider touching the box, each once.
    static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                             const Quat& orientation = Quat(1, 0, 0, 0),
                                             int layerMask = layers::kAll, Triggers triggers = Triggers::UseGlobal);
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask = layers::kAll,
                                                Triggers triggers = Triggers::UseGlobal);
    /// The first collider a capsule (its two cap centres and radius) meets when swept along
    /// `direction`; colliders it overlaps at the start are passed through.
    static std::optional<RaycastHit> CapsuleCast(const Vec3& point1, const Vec3& point2, float radius,
                                                 const Vec3& direction, float maxDistance = kInfinity,
                                                 int layerMask = layers::kAll, Triggers triggers = Triggers::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(const Vec3& point1, const Vec3& point2, float radius,
                                                 int layerMask = layers::kAll, Triggers triggers = Triggers::UseGlobal);

    static void SetIgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    static Vec3 Gravity();
    static void SetGravity(const Vec3& gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    /// Moves bodies to their transforms now instead of at the next step or query.
    static void SyncTransforms();
};

}  // namespace vantage
