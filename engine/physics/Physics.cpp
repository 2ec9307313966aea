/*
 * Static front to the current PhysicsSystem. Each call looks the system up afresh and passes its
 * arguments on unchanged, so no pointer is kept here that could outlive a change of runtime. No
 * state is held either: a setting made while no system runs is dropped, not saved for the next
 * one. In that case the getters answer with fixed values, which for gravity and trigger hits match
 * what a new PhysicsSystem::Impl starts with.
 */
#include "engine/physics/Physics.h"

namespace vantage {

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           int layerMask, Triggers triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    // An empty result covers both a miss and an absent system; callers cannot tell the two apart.
    return s ? s->Raycast(origin, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            int layerMask, Triggers triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    // Returns a new vector on each call; the overload below lets a frequent caller reuse one
    // buffer.
    return s ? s->RaycastAll(origin, direction, maxDistance, layerMask, triggers) : std::vector<RaycastHit>{};
}

void Physics::RaycastAll(std::vector<RaycastHit>& hits, const Vec3& origin, const Vec3& direction, float maxDistance,
                         int layerMask, Triggers triggers) {
    // Cleared before the lookup, so a reused buffer does not show the previous query's hits when
    // no system is running. Clearing keeps the vector's capacity, which is what saves the
    // allocation.
    hits.clear();
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->RaycastAll(hits, origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction,
                                           const Quat& orientation, float maxDistance, int layerMask,
                                           Triggers triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->BoxCast(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers)
             : std::nullopt;
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& orientation,
                                           int layerMask, Triggers triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->OverlapBox(center, halfExtents, orientation, layerMask, triggers) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, int layerMask, Triggers triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->OverlapSphere(center, radius, layerMask, triggers) : std::vector<Collider*>{};
}

std::optional<RaycastHit> Physics::CapsuleCast(const Vec3& point1, const Vec3& point2, float radius,
                                               const Vec3& direction, float maxDistance, int layerMask,
                                               Triggers triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->CapsuleCast(point1, point2, radius, direction, maxDistance, layerMask, triggers) : std::nullopt;
}

std::vector<Collider*> Physics::OverlapCapsule(const Vec3& point1, const Vec3& point2, float radius, int layerMask,
                                               Triggers triggers) {
    PhysicsSystem* s = PhysicsSystem::Current();
    return s ? s->OverlapCapsule(point1, point2, radius, layerMask, triggers) : std::vector<Collider*>{};
}

void Physics::SetIgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->SetIgnoreLayerCollision(layerA, layerB, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsSystem* s = PhysicsSystem::Current();
    // Without a system the pair counts as not ignored, even right after a call that asked to
    // ignore it.
    return s && s->GetIgnoreLayerCollision(layerA, layerB);
}

Vec3 Physics::Gravity() {
    PhysicsSystem* s = PhysicsSystem::Current();
    // Must stay equal to the initial gravity in PhysicsSystem::Impl, or code that reads it before
    // the system starts would work with a different value than afterwards.
    return s ? s->Gravity() : Vec3(0, -9.81f, 0);
}

void Physics::SetGravity(const Vec3& gravity) {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->SetGravity(gravity);
}

bool Physics::QueriesHitTriggers() {
    PhysicsSystem* s = PhysicsSystem::Current();
    // The test is inverted compared with GetIgnoreLayerCollision: a missing system gives true
    // here, as queriesHitTriggers starts out true in Impl.
    return !s || s->QueriesHitTriggers();
}

void Physics::SetQueriesHitTriggers(bool hit) {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->SetQueriesHitTriggers(hit);
}

void Physics::SyncTransforms() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->SyncTransforms();
}

}  // namespace vantage
