#pragma once
// The base of the box, sphere and capsule colliders. Centre and size are in the object's local
// space and follow the object's scale in the world. A collider belongs to the rigid body on its object or its
// nearest ancestor; without one it is static and moves only when its transform is moved.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace vantage {

class Collider : public Component {
public:
    /// Reports entering colliders instead of pushing them.
    bool isTrigger = false;
    /// Local-space offset of the shape from the object's origin.
    Vec3 center{0};
    /// Surface response, 0..1 for bounciness; friction is the usual Coulomb coefficient.
    float friction = 0.6f;
    float bounciness = 0;

    /// The rigid body this collider moves with: the first active one on its object or an
    /// ancestor; nullptr for a static collider.
    Rigidbody* AttachedRigidbody() const;
    /// World-space box around the collider, from its transform right now.
    ColliderBounds WorldBounds() const;
    /// The shape in world units for a given scale of the object in the world.
    virtual ColliderShape Shape(const Vec3& worldScale) const = 0;
    /// Short type name for messages ("BoxCollider").
    virtual const char* KindName() const = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantage
