#pragma once
// Ties the rigid body on this object to `connectedBody` (or to the world where it is left empty)
// at `anchor`, letting it twist about `axis` and swing about `swingAxis` and the axis across
// both, within limits. The pose of the two bodies when the joint is first built is its rest
// pose. Limits are in degrees. The joint breaks (and is destroyed) when the force or torque it
// must apply exceeds breakForce (newtons) or breakTorque (newton-metres).
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace vantage {

namespace physics_detail {
struct Access;
}

class Rigidbody;

class CharacterJoint : public Component {
public:
    /// Empty: the joint holds to the world. Set but destroyed: the joint does nothing.
    Ref<Rigidbody> connectedBody;
    /// Local-space point of this object where the bodies meet.
    Vec3 anchor{0};
    /// Local-space twist axis.
    Vec3 axis{1, 0, 0};
    /// Local-space swing axis (made square to `axis`).
    Vec3 swingAxis{0, 1, 0};
    float lowTwistLimit = -20;
    float highTwistLimit = 70;
    /// Swing about swingAxis, and about the axis across axis and swingAxis, each both ways.
    float swing1Limit = 40;
    float swing2Limit = 40;
    float breakForce = kInfinity;
    float breakTorque = kInfinity;
    /// Whether the two joined bodies collide with each other.
    bool enableCollision = false;
    /// Kept for authoring tools; the solver has no such pass.
    bool enablePreprocessing = true;

    /// True once the joint broke (it is destroyed at the end of that frame).
    bool IsBroken() const { return broken_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    bool broken_ = false;
};

}  // namespace vantage
