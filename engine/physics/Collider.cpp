/*
 * Tells the running physics system when a collider comes and goes, and works out its owning body
 * and world bounds from the live transform, without asking the system.
 */
#include "engine/physics/Collider.h"

#include <glm/gtc/matrix_access.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

namespace vantage {

void Collider::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->OnColliderEnabled(*this);
}

void Collider::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->OnColliderDisabled(*this);
}

Rigidbody* Collider::AttachedRigidbody() const {
    // The walk starts at the collider's own object; a disabled body is passed over for one higher
    // up.
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (Rigidbody* rb = t->gameObject().FindComponent<Rigidbody>([](Rigidbody& r) { return r.IsActiveAndEnabled(); }))
            return rb;
    return nullptr;
}

ColliderBounds Collider::WorldBounds() const {
    const Transform& t = transform();
    const Mat4 m = t.LocalToWorld();
    const ColliderShape s = Shape(WorldScale(m));
    const glm::mat3 r = glm::mat3_cast(t.Rotation());
    const Vec3 c = Vec3(m * Vec4(center, 1));
    Vec3 extents(0);
    switch (s.type) {
    case ColliderShape::Type::Box: {
        // Absolute rotation columns add up each edge's reach: a unit cube turned 45 degrees about
        // y reaches 0.707 along x and z.
        const glm::mat3 a(glm::abs(r[0]), glm::abs(r[1]), glm::abs(r[2]));
        extents = a * s.halfExtents;
        break;
    }
    case ColliderShape::Type::Sphere: extents = Vec3(s.radius); break;
    case ColliderShape::Type::Capsule: {
        // Half the distance between cap centres; zero leaves a sphere.
        const float half = std::max(s.height * 0.5f - s.radius, 0.0f);
        extents = glm::abs(r[s.axis]) * half + Vec3(s.radius);
        break;
    }
    }
    return {c - extents, c + extents};
}

}  // namespace vantage
