// A rig built the way the game's ragdoll builder builds one, let go from its animated pose.
#include <cmath>

#include "tests/physics/PhysicsFixture.h"
#include "tests/physics/RagdollRig.h"

using namespace vantage;
using vantage::test::BuildRagdollRig;
using vantage::test::PhysicsFixture;
using vantage::test::RagdollRig;

namespace {

// Measures whether the bones stay joined. Remember must run while the rig is still in its animated
// pose, and before WidestGap, which relies on one stored point per joint in the same order as
// rig.joints.
struct RagdollTest : PhysicsFixture {
    /// Where each joint's bone meets its parent bone, in the parent's space, at rest.
    std::vector<Vec3> restMeetings;

    void Remember(const RagdollRig& rig) {
        restMeetings.clear();
        for (CharacterJoint* j : rig.joints)
            restMeetings.push_back(j->connectedBody->transform().InverseTransformPoint(j->transform().Position()));
    }
    // Moves each stored point along with the parent bone and compares it with where the child bone
    // is now. A bone that only turns about its own origin adds no gap; one that is pulled away
    // does.
    float WidestGap(const RagdollRig& rig) const {
        float widest = 0;
        for (size_t i = 0; i < rig.joints.size(); ++i) {
            const CharacterJoint* j = rig.joints[i];
            const Vec3 meeting = j->connectedBody->transform().TransformPoint(restMeetings[i]);
            widest = std::max(widest, math::Distance(meeting, j->transform().Position()));
        }
        return widest;
    }
};

}  // namespace

TEST_F(RagdollTest, AKinematicRigFollowsItsAnimationUntilLetGo) {
    Ground();
    RagdollRig rig = BuildRagdollRig(world, Vec3(0));
    Steps(1);
    // Ten joints link eleven bones, and the ground is the twelfth body.
    EXPECT_EQ(physics.BodyCount(), 12);
    EXPECT_EQ(physics.JointCount(), 10);
    rig.root->transform().SetPosition(Vec3(2, 1, 0));
    Seconds(1);
    EXPECT_EQ(rig.root->transform().Position(), Vec3(2, 1, 0)) << "kinematic bones do not fall";
    // Cast straight down over the root's new place, so meeting the head first shows that the child
    // bones' bodies moved along with it.
    auto hit = Physics::Raycast(Vec3(2, 5, 0.05f), Vec3(0, -1, 0));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->Name(), "Head");
    EXPECT_EQ(hit->rigidbody.Get(), hit->gameObject->GetComponent<Rigidbody>());
}

TEST_F(RagdollTest, ALetGoRigFallsOntoTheStreetInOnePiece) {
    Ground();
    RagdollRig rig = BuildRagdollRig(world, Vec3(0));
    Steps(2);
    Remember(rig);
    rig.LetGo();
    // The shot's push on the hit bone, as the enemies get it for a quarter of a second.
    Rigidbody* spine = rig.bodies[1];
    for (int i = 0; i < 12; ++i) {
        // Twelve pushes add up to 9 m/s if nothing resists, enough to strain the joints.
        spine->AddForce(Vec3(0, 0, 0.75f), ForceMode::VelocityChange);
        Steps(1);
    }
    float widest = 0;
    // Long enough for the rig to fall and come to rest, since the checks below also require it to
    // be nearly still.
    for (int i = 0; i < 150; ++i) {
        Steps(1);
        widest = std::max(widest, WidestGap(rig));
    }
    EXPECT_LT(widest, 0.05f) << "the bones stay joined";
    EXPECT_LT(rig.root->transform().Position().y, 0.4f) << "it lies on the street";
    for (Rigidbody* rb : rig.bodies) {
        const Vec3 p = rb->transform().Position();
        // The other checks never look at x and z, so a simulation that blew up sideways would only
        // show here.
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        EXPECT_GT(p.y, -0.05f) << rb->gameObject().Name() << " sank into the street";
        EXPECT_LT(glm::length(rb->Velocity()), 0.5f) << rb->gameObject().Name() << " still moving";
    }
}
