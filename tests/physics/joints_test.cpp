/*
 * Checks that character joints hold two bodies together, keep swing and twist within their limits,
 * and let go when overloaded or when the connected body disappears. Most tests call Build for a
 * limb hanging from a kinematic shoulder, then push, turn or move it and measure how far the
 * limb's top strays from where the two met. A joint that breaks is destroyed along with its
 * component, so tests that expect this watch it through a Ref rather than the raw pointer.
 */
#include <algorithm>
#include <cmath>

#include "tests/physics/PhysicsFixture.h"

using namespace vantage;
using vantage::test::PhysicsFixture;

namespace {

/// A limb hanging from a fixed shoulder: the joint sits at the limb's top end, on the
/// shoulder's bottom face, with the twist axis along the limb and swing 1 about x.
struct JointsTest : PhysicsFixture {
    // Set by Build and replaced by each new call. A test that builds twice must destroy both
    // objects first, after which these pointers are stale until the next Build.
    Rigidbody* shoulder = nullptr;
    Rigidbody* limb = nullptr;
    CharacterJoint* joint = nullptr;

    // Builds the pair with no gap: the shoulder's bottom is at 5.7 - 0.2 = 5.5 and the limb's top
    // at 5 + 0.5 = 5.5, where the anchor lies. Swing limits are given in degrees, and the twist
    // limit applies equally in both directions.
    void Build(float swing1, float swing2, float twist) {
        BoxCollider* s = Box("Shoulder", Vec3(0, 5.7f, 0), Vec3(0.4f));
        shoulder = Body(s, true);
        BoxCollider* l = Box("Limb", Vec3(0, 5, 0), Vec3(0.2f, 1, 0.2f));
        limb = Body(l);
        joint = l->gameObject().AddComponent<CharacterJoint>();
        joint->connectedBody = shoulder;
        joint->anchor = Vec3(0, 0.5f, 0);
        joint->axis = Vec3(0, 1, 0);
        joint->swingAxis = Vec3(1, 0, 0);
        joint->swing1Limit = swing1;
        joint->swing2Limit = swing2;
        joint->lowTwistLimit = -twist;
        joint->highTwistLimit = twist;
    }
    // The anchor point carried along by the limb. While the joint holds and the shoulder has not
    // moved, it stays at (0, 5.5, 0).
    Vec3 LimbTop() const { return limb->transform().TransformPoint(Vec3(0, 0.5f, 0)); }
    Vec3 LimbUp() const { return limb->transform().Up(); }
};

// The minimum angle keeps a case from passing just because the limb never moved.
struct SwingCase {
    const char* name;
    Vec3 push;        // velocity change at the limb's bottom end
    float limit;      // degrees the tilt must keep to
    float minAngle;   // the tilt the push must at least reach
};

// A limit is enforced once passed, so a fast turn may overshoot it by about one step's turn
// before it is pulled back.
constexpr float kOvershoot = 5;

}  // namespace

TEST_F(JointsTest, TheJointHoldsTheBodiesTogetherWithinTheSwingLimits) {
    const SwingCase cases[] = {
        {"push across swing 1 (about x)", Vec3(0, 0, 1.2f), 30, 25},
        {"push across swing 2 (about z), locked at 0", Vec3(1.2f, 0, 0), 0, 0},
    };
    for (const SwingCase& c : cases) {
        SCOPED_TRACE(c.name);
        Build(30, 0, 20);
        Steps(1);
        // Pushing at the bottom end turns the limb about its joint: a push along z tilts it about
        // x (swing 1), a push along x tilts it about z (swing 2).
        limb->AddForceAtPosition(c.push, limb->transform().TransformPoint(Vec3(0, -0.5f, 0)),
                                 ForceMode::VelocityChange);
        float widest = 0, settledWidest = 0, drift = 0;
        for (int i = 0; i < 100; ++i) {
            Steps(1);
            const float tilt = math::Angle(LimbUp(), Vec3(0, 1, 0));
            widest = std::max(widest, tilt);
            // Only the second half of the run counts here, when any overshoot must have been
            // pulled back. For the 30 degree case the whole run may reach 35 but the settled part
            // only 31.
            if (i >= 50) settledWidest = std::max(settledWidest, tilt);
            drift = std::max(drift, math::Distance(LimbTop(), Vec3(0, 5.5f, 0)));
        }
        EXPECT_LT(drift, 0.03f) << "the limb's end stays on the shoulder";
        EXPECT_LE(widest, c.limit + kOvershoot);
        EXPECT_LE(settledWidest, c.limit + 1);
        EXPECT_GE(widest, c.minAngle);
        world.DestroyImmediate(&shoulder->gameObject());
        world.DestroyImmediate(&limb->gameObject());
    }
}

TEST_F(JointsTest, TwistIsLimited) {
    Build(10, 10, 20);
    Steps(1);
    limb->AddTorque(Vec3(0, 20, 0), ForceMode::VelocityChange);
    float widest = 0;
    for (int i = 0; i < 60; ++i) {
        Steps(1);
        const Vec3 f = limb->transform().Forward();
        // The forward direction is flattened onto the ground plane so that a swing of up to 10
        // degrees is not counted as twist.
        widest = std::max(widest, math::Angle(Vec3(f.x, 0, f.z), Vec3(0, 0, 1)));
    }
    // The lower bound proves that the torque really drove the limb towards its 20 degree limit.
    EXPECT_GT(widest, 15);
    EXPECT_LT(widest, 20 + kOvershoot);
}

TEST_F(JointsTest, WithoutAConnectedBodyTheJointHoldsToTheWorld) {
    BoxCollider* l = Box("Limb", Vec3(0, 5, 0), Vec3(0.2f, 1, 0.2f));
    limb = Body(l);
    l->gameObject().AddComponent<CharacterJoint>()->anchor = Vec3(0, 0.5f, 0);
    // Unheld, the limb would fall almost 20 m in this time.
    Seconds(2);
    EXPECT_LT(math::Distance(LimbTop(), Vec3(0, 5.5f, 0)), 0.03f);
    EXPECT_EQ(physics.JointCount(), 1);
}

TEST_F(JointsTest, ARagdollSwitchedOnKeepsItsBonesJoined) {
    Build(10, 0, 20);
    // Build leaves the limb dynamic, so it is made kinematic here to give two animated bones, as
    // in a ragdoll before it takes over.
    limb->isKinematic = true;
    Seconds(0.5f);
    // Animation carries both bones away; then the ragdoll takes over and falls.
    shoulder->transform().SetPosition(Vec3(3, 5.7f, 0));
    // Both bones move by the same 3 m, so they still meet at the joint when they become dynamic.
    limb->transform().SetPosition(Vec3(3, 5, 0));
    Steps(1);
    shoulder->SetKinematic(false);
    limb->SetKinematic(false);
    Seconds(0.5f);
    EXPECT_LT(shoulder->transform().Position().y, 5);
    // The shoulder's bottom face is 0.2 below its centre. Both bones are falling, so the gap is
    // measured between them and not against a fixed point.
    EXPECT_LT(math::Distance(LimbTop(), shoulder->transform().TransformPoint(Vec3(0, -0.2f, 0))),
              0.05f);
    // A joint still tied to where it was built would drag the bones back towards x = 0.
    EXPECT_NEAR(LimbTop().x, 3, 0.05f);
}

TEST_F(JointsTest, TooMuchForceBreaksTheJoint) {
    Build(30, 30, 20);
    joint->breakForce = 5;  // less than the limb's weight
    // The Ref turns empty when the joint is destroyed, whereas the raw joint pointer would dangle.
    Ref<CharacterJoint> kept(joint);
    Steps(1);
    EXPECT_FALSE(kept) << "a broken joint is destroyed at the end of the frame";
    EXPECT_EQ(physics.JointCount(), 0);
    Seconds(1);
    EXPECT_LT(limb->transform().Position().y, 1);
}

TEST_F(JointsTest, AJointStrongEnoughHolds) {
    Build(30, 30, 20);
    // The limb weighs about 9.8 newtons, so 50 leaves a wide margin for the jolt at the start.
    joint->breakForce = 50;
    joint->breakTorque = 50;
    Ref<CharacterJoint> kept(joint);
    Seconds(1);
    // Has to stop the test on failure, because the next line reads through the raw pointer.
    ASSERT_TRUE(kept);
    EXPECT_FALSE(joint->IsBroken());
    EXPECT_LT(math::Distance(LimbTop(), Vec3(0, 5.5f, 0)), 0.03f);
}

TEST_F(JointsTest, TooMuchTorqueBreaksTheJoint) {
    // A locked joint holding the limb out sideways carries about m g L / 2 = 4.9 newton-metres.
    for (const auto& [limit, breaks] : {std::pair{2.0f, true}, {20.0f, false}}) {
        SCOPED_TRACE(limit);
        Build(0, 0, 0);
        // Turned 90 degrees about z, the limb's top points to -x, so with its centre at x = 0.5
        // the top is still at (0, 5.5, 0) on the shoulder. A limit of 2 is below the 4.9 it
        // carries and one of 20 is above it.
        limb->transform().SetPositionAndRotation(Vec3(0.5f, 5.5f, 0), math::Euler(0, 0, 90));
        joint->breakTorque = limit;
        Ref<CharacterJoint> kept(joint);
        Seconds(0.3f);
        EXPECT_EQ(!kept, breaks);
        world.DestroyImmediate(&shoulder->gameObject());
        world.DestroyImmediate(&limb->gameObject());
    }
}

TEST_F(JointsTest, AJointWhoseConnectedBodyIsDestroyedLetsGo) {
    Build(30, 30, 20);
    Seconds(0.5f);
    world.Destroy(&shoulder->gameObject());
    Seconds(1);
    EXPECT_EQ(physics.JointCount(), 0);
    // Unlike a broken joint, the component stays alive here; only its link is empty and the
    // simulated joint is gone.
    EXPECT_FALSE(joint->connectedBody);
    EXPECT_LT(limb->transform().Position().y, 1);
}

TEST_F(JointsTest, AJointWithoutARigidbodyWarnsAndDoesNothing) {
    Log::SetEchoToStderr(false);
    // Old messages are dropped so that the warning found below must come from this test. Echo is
    // off meanwhile to keep the expected warning out of the test output.
    Log::Clear();
    GameObject* o = Object("Loose", Vec3(0, 3, 0));
    o->AddComponent<BoxCollider>();
    o->AddComponent<CharacterJoint>();
    Seconds(0.2f);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(Log::Contains("CharacterJoint on \"Loose\" needs a Rigidbody"));
    EXPECT_EQ(physics.JointCount(), 0);
    // A collider without a body is static, so it stays in the air even though the joint was
    // ignored.
    EXPECT_EQ(o->transform().Position(), Vec3(0, 3, 0));
}
