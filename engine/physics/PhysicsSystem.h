#pragma once
// The physics world of one runtime, on Bullet. Add one to the runtime:
//   PhysicsSystem physics;  Runtime::Get().AddSystem(&physics);
// Each fixed step (fixedDeltaTime of scaled time) it brings bodies up to date with their
// components, moves static and kinematic bodies to their transforms, steps the simulation,
// writes dynamic bodies back to their transforms, breaks overloaded joints and reports trigger
// entries. Components find it through the current runtime; without one they keep their values
// and queries find nothing.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/System.h"
#include "engine/physics/PhysicsTypes.h"

namespace vantage {

class Collider;
class Rigidbody;
class CharacterJoint;

class PhysicsSystem : public System {
public:
    PhysicsSystem();
    /// Removes itself from the current runtime if it is still registered there.
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The physics system of the current runtime, or nullptr.
    static PhysicsSystem* Current();

    void OnFixedStep(float dt) override;

    /// Metres per second squared; (0, -9.81, 0) unless changed.
    Vec3 Gravity() const;
    void SetGravity(const Vec3& gravity);
    /// The layer collision matrix: ignored pairs neither collide nor set off triggers.
    void SetIgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    /// Whether queries with QueryTriggerInteraction::UseGlobal report triggers (default on).
    bool QueriesHitTriggers() const;
    void SetQueriesHitTriggers(bool hit);

    // Queries. Directions need not be unit length; distances are world units along them.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                      int layerMask, QueryTriggerInteraction triggers);
    /// Every collider the ray crosses, nearest first.
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                       int layerMask, QueryTriggerInteraction triggers);
    /// The same into `hits`, a buffer the caller keeps (per-frame queries).
    void RaycastAll(std::vector<RaycastHit>& hits, const Vec3& origin, const Vec3& direction, float maxDistance,
                    int layerMask, QueryTriggerInteraction triggers);
    /// A box swept from `center` along `direction`; a collider the box already overlaps at the
    /// start is hit at distance 0.
    std::optional<RaycastHit> BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                      const Quat& orientation, float maxDistance, int layerMask,
                                      QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                      int layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, int layerMask,
                                         QueryTriggerInteraction triggers);
    /// A capsule (the centres of its two caps and their radius) swept along `direction`. Unlike
    /// BoxCast, a collider it already overlaps does not stop it: a character standing against a
    /// wall must still be able to walk away from it.
    std::optional<RaycastHit> CapsuleCast(const Vec3& point1, const Vec3& point2, float radius,
                                          const Vec3& direction, float maxDistance, int layerMask,
                                          QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapCapsule(const Vec3& point1, const Vec3& point2, float radius, int layerMask,
                                          QueryTriggerInteraction triggers);

    /// Brings every body up to date with its components and transforms now (queries do this).
    void SyncTransforms();
    /// Number of simulated bodies and of live joints (for tests and tools).
    int BodyCount();
    int JointCount();

    // Called by the physics components as they are enabled and disabled.
    void OnColliderEnabled(Collider& c);
    void OnColliderDisabled(Collider& c);
    void OnRigidbodyEnabled(Rigidbody& rb);
    void OnRigidbodyDisabled(Rigidbody& rb);
    void OnJointEnabled(CharacterJoint& j);
    void OnJointDisabled(CharacterJoint& j);

    struct Impl;
    Impl& GetImpl() { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace vantage
