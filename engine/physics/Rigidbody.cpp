/*
 * Passes a component's velocity, force and sleep requests on to its Bullet body. Nearly every call
 * first asks Access::PreparedBody for that body and takes a fallback path when there is none:
 * velocities go to pending members, and reads return those same members. Changes to a dynamic body
 * also wake it, because Bullet doesn't move a sleeping one. MovePosition and MoveRotation only
 * record a target for the next step.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsImpl.h"

namespace vantage {

using physics_detail::Access;
using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// Keeps the division by mass finite: an impulse of 10 on a mass of 0 gives 100000 m/s, not
// infinity.
float UsableMass(float m) { return std::max(m, 1e-4f); }
}  // namespace

void Rigidbody::OnEnable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->OnRigidbodyEnabled(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsSystem* s = PhysicsSystem::Current()) s->OnRigidbodyDisabled(*this);
}

Vec3 Rigidbody::Velocity() const {
    if (btRigidBody* b = Access::PreparedBody(*this)) return FromBt(b->getLinearVelocity());
    return pendingVelocity_;
}

void Rigidbody::SetVelocity(const Vec3& v) {
    if (btRigidBody* b = Access::PreparedBody(*this)) {
        // With a body, a kinematic one drops the request; without a body the value is stored
        // whatever isKinematic says.
        if (isKinematic) return;
        b->setLinearVelocity(ToBt(v));
        b->activate(true);
    } else {
        pendingVelocity_ = v;
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    if (btRigidBody* b = Access::PreparedBody(*this)) return FromBt(b->getAngularVelocity());
    return pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
    if (btRigidBody* b = Access::PreparedBody(*this)) {
        if (isKinematic) return;
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
    } else {
        pendingAngularVelocity_ = w;
    }
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic) return;
    btRigidBody* b = Access::PreparedBody(*this);
    if (!b) {
        // Nothing steps without a body; only the instant changes can be kept for later.
        if (mode == ForceMode::Impulse) pendingVelocity_ += force / UsableMass(mass);
        // Both instant modes add up over repeated calls: an impulse of 6 on a mass of 2 adds 3
        // m/s, a velocity change of 6 adds 6.
        if (mode == ForceMode::VelocityChange) pendingVelocity_ += force;
        return;
    }
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    // Dividing by the inverse mass multiplies by the mass, which Bullet later divides out again: 3
    // m/s² on 2 kg is applied as 6 N.
    case ForceMode::Acceleration: b->applyCentralForce(f / b->getInvMass()); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    // Setting the velocity directly bypasses the linear factor that Bullet's force and impulse
    // calls apply, so it is multiplied in here to keep frozen axes still.
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f * b->getLinearFactor()); break;
    }
    b->activate(true);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
    if (isKinematic) return;
    btRigidBody* b = Access::PreparedBody(*this);
    if (!b) {
        // Without a body there is no centre of mass to measure from, so the position is ignored
        // and no spin is stored.
        AddForce(force, mode);
        return;
    }
    const btVector3 f = ToBt(force);
    // Bullet expects the point as an offset from the centre of mass, in world axes.
    const btVector3 arm = ToBt(position) - b->getCenterOfMassPosition();
    switch (mode) {
    case ForceMode::Force: b->applyForce(f, arm); break;
    case ForceMode::Acceleration: b->applyForce(f / b->getInvMass(), arm); break;
    case ForceMode::Impulse: b->applyImpulse(f, arm); break;
    // The mass cancels out for the linear part only; the spin gained still depends on the ratio of
    // mass to inertia.
    case ForceMode::VelocityChange: b->applyImpulse(f / b->getInvMass(), arm); break;
    }
    b->activate(true);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic) return;
    btRigidBody* b = Access::PreparedBody(*this);
    if (!b) {
        // Only this mode can be kept: an angular impulse would need the inertia tensor, which
        // comes with the body.
        if (mode == ForceMode::VelocityChange) pendingAngularVelocity_ += torque;
        return;
    }
    const btVector3 t = ToBt(torque);
    // The world inertia turns an angular acceleration into a torque.
    auto inertia = [&] { return b->getInvInertiaTensorWorld().inverse(); };
    switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    case ForceMode::Acceleration: b->applyTorque(inertia() * t); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    // As with linear velocity, the setter skips the angular factor, so it is applied by hand for
    // frozen rotations.
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor()); break;
    }
    b->activate(true);
}

// A second call before the step replaces the first target; moves don't add up.
void Rigidbody::MovePosition(const Vec3& position) { movePosition_ = position; }
void Rigidbody::MoveRotation(const Quat& rotation) { moveRotation_ = glm::normalize(rotation); }

void Rigidbody::Sleep() {
    if (btRigidBody* b = Access::PreparedBody(*this); b && !isKinematic) {
        // The velocities are cleared first so that the body doesn't resume its old motion when it
        // is woken.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* b = Access::PreparedBody(*this); b && !isKinematic) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = Access::PreparedBody(*this);
    // No body and a kinematic body both count as awake.
    return b && !isKinematic && !b->isActive();
}

void Rigidbody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    // Called for its effect, not its result: it brings the Bullet body in line with the changed
    // flag now instead of at the next step.
    Access::PreparedBody(*this);
}

Vec3 Rigidbody::WorldCenterOfMass() const {
    if (btRigidBody* b = Access::PreparedBody(*this)) return FromBt(b->getCenterOfMassPosition());
    return transform().Position();
}

}  // namespace vantage
