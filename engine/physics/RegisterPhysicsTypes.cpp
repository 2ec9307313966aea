/*
 * Registers the physics components and their editable fields with the type registry, under string
 * names. The three collider kinds share one helper for their common fields and then chain their
 * own on the builder it returns. Of Rigidbody only the public settings are listed, so pending
 * velocities and queued moves stay out of the registry.
 */
#include "engine/core/FieldCodec.h"
#include "engine/physics/Physics.h"

namespace vantage {

namespace {

// The shared members are inherited, so &T::isTrigger is a pointer to a member of the base class.
// Naming the value type explicitly lets it convert to a member pointer of T instead of relying on
// deduction.
template <typename T>
TypeBuilder<T>& ColliderFields(TypeBuilder<T>& b) {
    return b.template Field<bool>("isTrigger", &T::isTrigger)
        .template Field<Vec3>("center", &T::center)
        .template Field<float>("friction", &T::friction)
        .template Field<float>("bounciness", &T::bounciness);
}

}  // namespace

void RegisterPhysicsTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Add<Rigidbody>("Rigidbody")
        .Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic)
        .Field("detectCollisions", &Rigidbody::detectCollisions)
        .Field("constraints", &Rigidbody::constraints);

    // The builder is held in a variable because the helper takes it by non-const reference.
    auto box = r.Add<BoxCollider>("BoxCollider");
    ColliderFields(box).Field("size", &BoxCollider::size);
    auto sphere = r.Add<SphereCollider>("SphereCollider");
    ColliderFields(sphere).Field("radius", &SphereCollider::radius);
    auto capsule = r.Add<CapsuleCollider>("CapsuleCollider");
    ColliderFields(capsule)
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);

    r.Add<CharacterJoint>("CharacterJoint")
        .Field("connectedBody", &CharacterJoint::connectedBody)
        .Field("anchor", &CharacterJoint::anchor)
        .Field("axis", &CharacterJoint::axis)
        .Field("swingAxis", &CharacterJoint::swingAxis)
        .Field("lowTwistLimit", &CharacterJoint::lowTwistLimit)
        .Field("highTwistLimit", &CharacterJoint::highTwistLimit)
        .Field("swing1Limit", &CharacterJoint::swing1Limit)
        .Field("swing2Limit", &CharacterJoint::swing2Limit)
        .Field("breakForce", &CharacterJoint::breakForce)
        .Field("breakTorque", &CharacterJoint::breakTorque)
        .Field("enableCollision", &CharacterJoint::enableCollision)
        .Field("enablePreprocessing", &CharacterJoint::enablePreprocessing);
}

}  // namespace vantage
