// Character joints as Bullet cone-twist constraints: the anchor held in place, the twist about the
// joint axis and the swings about the swing axis and the axis across both limited.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/PhysicsImpl.h"
#include "engine/physics/Rigidbody.h"

namespace vantage {

using namespace physics_detail;
using Impl = PhysicsSystem::Impl;

namespace {

JointFields FieldsOf(const CharacterJoint& j) {
    JointFields f;
    f.connectedSet = j.connectedBody.Object().Id().generation != 0;
    if (Rigidbody* rb = j.connectedBody.Get()) f.connectedSerial = rb->Serial();
    f.anchor = j.anchor;
    f.axis = j.axis;
    f.swingAxis = j.swingAxis;
    f.lowTwist = j.lowTwistLimit;
    f.highTwist = j.highTwistLimit;
    f.swing1 = j.swing1Limit;
    f.swing2 = j.swing2Limit;
    f.breakForce = j.breakForce;
    f.breakTorque = j.breakTorque;
    f.enableCollision = j.enableCollision;
    return f;
}

bool SameGeometry(const JointFields& a, const JointFields& b) {
    return a.connectedSet == b.connectedSet && a.connectedSerial == b.connectedSerial && a.anchor == b.anchor &&
           a.axis == b.axis && a.swingAxis == b.swingAxis;
}

/// Columns: the twist axis, the axis across both, and the swing axis made square to the twist
/// axis. Bullet's cone limits its first swing span about the frame's z axis and its second about
/// y, so swing 1 (about the swing axis) goes to z.
btMatrix3x3 JointBasis(const Vec3& axis, const Vec3& swingAxis) {
    Vec3 x = math::SafeNormalize(axis);
    if (glm::dot(x, x) < 0.5f) x = Vec3(1, 0, 0);
    Vec3 z = swingAxis - x * glm::dot(x, swingAxis);
    if (glm::dot(z, z) < 1e-8f) z = std::abs(x.y) < 0.9f ? Vec3(0, 1, 0) - x * x.y : Vec3(1, 0, 0) - x * x.x;
    z = glm::normalize(z);
    const Vec3 y = glm::cross(z, x);
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

/// Share of a joint's anchor gap closed each step (the world's default is 0.2).
constexpr float kJointAnchorErp = 0.9f;

float Radians(float degrees) { return degrees * 3.14159265f / 180.0f; }

struct ConeLimits {
    float middleTwist;  // radians; the cone's twist span is symmetric, so it is turned to the middle
    float twistSpan, swing1, swing2;
};

ConeLimits LimitsOf(const JointFields& f) {
    const float low = std::clamp(std::min(f.lowTwist, f.highTwist), -180.0f, 180.0f);
    const float high = std::clamp(std::max(f.lowTwist, f.highTwist), -180.0f, 180.0f);
    return {Radians((low + high) / 2), Radians((high - low) / 2), Radians(std::clamp(f.swing1, 0.0f, 180.0f)),
            Radians(std::clamp(f.swing2, 0.0f, 180.0f))};
}

}  // namespace

void Impl::RemoveConstraint(JointEntry& j) {
    if (j.constraint) world.removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.feedback.reset();
    j.own = nullptr;
    j.connected = nullptr;
}

void Impl::DetachJoints(const Body& body) {
    for (auto& [serial, j] : joints)
        if (j.constraint && (j.own == &body || j.connected == &body)) {
            RemoveConstraint(j);
            jointsDetached = true;
        }
}

void Impl::BuildJoints() {
    jointsDetached = false;
    for (auto& [serial, j] : joints) {
        CharacterJoint& cj = *j.joint;
        if (cj.IsBroken()) continue;
        const JointFields f = FieldsOf(cj);
        if (j.constraint && !(f == j.fields)) {
            if (!SameGeometry(f, j.fields)) j.hasRest = false;
            RemoveConstraint(j);
        }
        if (!j.constraint) {
            Rigidbody* ownRb = cj.GetComponent<Rigidbody>();
            Body* own = ownRb ? FindBody(*ownRb) : nullptr;
            if (!own) {
                if (!ownRb && !j.warnedNoBody) {
                    Log::Warningf("CharacterJoint on \"{}\" needs a Rigidbody on the same object",
                                  cj.gameObject().Path());
                    j.warnedNoBody = true;
                }
                continue;
            }
            Body* connected = nullptr;
            if (f.connectedSet) {
                Rigidbody* crb = cj.connectedBody.Get();
                if (!crb) continue;  // its body was destroyed: the joint holds nothing
                connected = FindBody(*crb);
                if (!connected || connected == own) continue;
            }
            if (!own->rigid || !own->inWorld || (connected && (!connected->rigid || !connected->inWorld))) continue;
            GameObject* ownObject = own->object.Get();
            GameObject* connectedObject = connected ? connected->object.Get() : nullptr;
            if (!ownObject || (connected && !connectedObject)) continue;
            if (!j.hasRest) {
                const Transform& t = ownObject->transform();
                const btTransform objectPose = ToBt(t.Position(), t.Rotation());
                j.ownFrame = btTransform(JointBasis(f.axis, f.swingAxis), objectPose.inverse() * ToBt(t.TransformPoint(f.anchor)));
                const btTransform worldFrame = objectPose * j.ownFrame;
                if (connected) {
                    const Transform& ct = connectedObject->transform();
                    j.connectedFrame = ToBt(ct.Position(), ct.Rotation()).inverse() * worldFrame;
                } else {
                    j.connectedFrame = worldFrame;
                }
                j.hasRest = true;
            }
            const btTransform frameInOwn = own->solidFrame.inverse() * j.ownFrame;
            const btTransform frameInConnected =
                connected ? connected->solidFrame.inverse() * j.connectedFrame : j.connectedFrame;
            btRigidBody& a = connected ? *connected->rigid : btTypedConstraint::getFixedBody();
            // Body A is the connected one, so the limits read as this body's turn against it.
            const ConeLimits limits = LimitsOf(f);
            const btTransform middle(btQuaternion(btVector3(1, 0, 0), limits.middleTwist));
            j.constraint = std::make_unique<btConeTwistConstraint>(a, *own->rigid, frameInConnected * middle, frameInOwn);
            j.constraint->setLimit(limits.swing1, limits.swing2, limits.twistSpan);
            // A shot pushes one limb hard for several steps; closing only a fifth of the anchor's
            // gap each step, a knee or an elbow would open and the limb fly off.
            for (int axis = 0; axis < 3; ++axis) j.constraint->setParam(BT_CONSTRAINT_ERP, kJointAnchorErp, axis);
            if (std::isfinite(f.breakForce) || std::isfinite(f.breakTorque)) {
                j.feedback = std::make_unique<btJointFeedback>();
                j.constraint->setJointFeedback(j.feedback.get());
            }
            world.addConstraint(j.constraint.get(), !f.enableCollision);
            j.own = own;
            j.connected = connected;
            j.fields = f;
        }
        // Between two bodies that do not simulate there is nothing to solve.
        const bool active = j.own->kind == BodyKind::Dynamic || (j.connected && j.connected->kind == BodyKind::Dynamic);
        if (j.constraint->isEnabled() != active) j.constraint->setEnabled(active);
    }
}

void Impl::CheckBreaks() {
    for (auto& [serial, j] : joints) {
        if (!j.constraint || !j.feedback || !j.constraint->isEnabled()) continue;
        const btRigidBody& b = *j.own->rigid;
        if (!b.isActive() && !(j.connected && j.connected->rigid->isActive())) continue;
        const btVector3 force = j.feedback->m_appliedForceBodyB;
        // The solver reports the torque about the centre of mass; the joint's own torque is
        // what remains about its pivot.
        const btVector3 pivot = b.getCenterOfMassTransform() * j.constraint->getFrameOffsetB().getOrigin();
        const btVector3 torque = j.feedback->m_appliedTorqueBodyB - (pivot - b.getCenterOfMassPosition()).cross(force);
        if (force.length() <= j.fields.breakForce && torque.length() <= j.fields.breakTorque) continue;
        CharacterJoint& cj = *j.joint;
        RemoveConstraint(j);
        Access::MarkBroken(cj);
        if (Runtime* r = Runtime::Current()) r->GetWorld().Destroy(&cj);
    }
}

}  // namespace vantage
