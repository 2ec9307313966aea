#pragma once
// A body simulated by the physics system. Its colliders are those on its object and on
// descendants that have no rigid body of their own. A kinematic body follows its transform; a
// dynamic one drives it. The fields may be changed at any time; the system picks the change up
// before its next step or query (or at once through the setters and the force calls).
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace vantage {

namespace physics_detail {
struct Access;
}

class Rigidbody : public Component {
public:
    /// Kilograms; values below 1e-4 are treated as 1e-4.
    float mass = 1;
    /// Linear and angular drag, per second (0 = none).
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    /// Off: the body neither collides nor sets off triggers (queries still see it).
    bool detectCollisions = true;
    /// RigidbodyConstraints bits.
    int constraints = RigidbodyConstraints::None;

    /// Metres per second, world axes.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& v);
    /// Radians per second about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Vec3& w);

    /// Pushes the body through its centre of mass. Ignored by kinematic bodies.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    /// Pushes at a world point, which also turns the body.
    void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// Moves the body (and its transform) to a world pose at the next step. A kinematic body
    /// sweeps there and pushes what is in the way.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    /// Sets isKinematic and applies it at once. Switching to dynamic starts the body from the
    /// pose its transform has now, at rest.
    void SetKinematic(bool kinematic);
    /// World position of the centre of mass (the transform's position while no body exists).
    Vec3 WorldCenterOfMass() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct physics_detail::Access;
    // Velocities asked for before the body exists, or with no physics system running.
    Vec3 pendingVelocity_{0};
    Vec3 pendingAngularVelocity_{0};
    std::optional<Vec3> movePosition_;
    std::optional<Quat> moveRotation_;
};

}  // namespace vantage
