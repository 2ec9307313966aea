/*
 * Checks how simulated bodies move: falling, resting, switching between kinematic and dynamic,
 * taking forces, obeying layer rules and surviving removal. Each test builds boxes through the
 * shared fixture, advances simulated time with Steps or Seconds, then compares the transform or
 * the velocity with a value worked out by hand. Tests without a ground let the body fall freely or
 * turn gravity off, so nothing but the effect under test moves it. Positions that must not change
 * at all are compared exactly, the others within a tolerance that allows for stepping error.
 */
#include <cmath>

#include "tests/physics/PhysicsFixture.h"

using namespace vantage;
using vantage::test::PhysicsFixture;

namespace {
using BodiesTest = PhysicsFixture;
}  // namespace

TEST_F(BodiesTest, ABodyFallsUnderGravityAndRestsOnAStaticBox) {
    Ground();
    BoxCollider* crate = Box("Crate", Vec3(0, 5, 0));
    Rigidbody* rb = Body(crate);

    Seconds(0.5f);
    const float y = crate->transform().Position().y;
    // Half a second of free fall from 5 m: 5 - 9.81 * 0.25 / 2, give or take one step.
    EXPECT_NEAR(y, 5 - 9.81f * 0.125f, 0.1f);
    // The ideal speed after half a second is 9.81 * 0.5 = 4.9 m/s, so -4.5 leaves room for one
    // step more or less.
    EXPECT_LT(rb->Velocity().y, -4.5f);

    // Falling the 4.5 m to the ground takes just under a second in all, so this leaves more than
    // two seconds to settle.
    Seconds(3);
    // The ground's top is at y = 0, so a box of size 1 rests with its centre half a metre above
    // it.
    EXPECT_NEAR(crate->transform().Position().y, 0.5f, 0.03f) << "resting on the ground, not in it";
    EXPECT_NEAR(glm::length(rb->Velocity()), 0, 0.05f);
    EXPECT_NEAR(crate->transform().Position().x, 0, 0.01f);
}

TEST_F(BodiesTest, KinematicBodyFollowsItsTransformAndStaysPut) {
    BoxCollider* lift = Box("Lift", Vec3(0, 5, 0));
    Rigidbody* rb = Body(lift, true);
    Seconds(1);
    // Exact equality matters here: a simulated pose written back to the transform, even with a
    // tiny rounding error, would fail.
    EXPECT_EQ(lift->transform().Position(), Vec3(0, 5, 0));
    lift->transform().SetPosition(Vec3(3, 6, 0));
    Steps(1);
    EXPECT_EQ(lift->transform().Position(), Vec3(3, 6, 0));
    // The transform alone could be right while the simulated body lagged behind. The centre of
    // mass and the ray straight up at x = 3 show that the body moved too.
    EXPECT_NEAR(rb->WorldCenterOfMass().x, 3, 1e-4f);
    EXPECT_TRUE(Physics::Raycast(Vec3(3, 0, 0), Vec3(0, 1, 0)));
}

TEST_F(BodiesTest, SwitchingToDynamicFallsFromWhereTheTransformIsNow) {
    Ground();
    BoxCollider* bone = Box("Bone", Vec3(0, 5, 0));
    Rigidbody* rb = Body(bone, true);
    Seconds(0.5f);
    // Animation moves the kinematic bone between steps, then the ragdoll takes over.
    bone->transform().SetPositionAndRotation(Vec3(4, 3, 0), math::Euler(0, 30, 0));
    rb->SetKinematic(false);
    EXPECT_EQ(rb->Velocity(), Vec3(0)) << "it starts at rest, not with the speed of the last teleport";
    Steps(1);
    const Vec3 p = bone->transform().Position();
    // One step of falling covers only millimetres, so p must still be next to the new pose (4, 3,
    // 0). A body that woke up at its old place would report x = 0 and y near 5.
    EXPECT_NEAR(p.x, 4, 1e-3f);
    EXPECT_LT(p.y, 3);
    EXPECT_GT(p.y, 2.9f);
    Seconds(2);
    // The 30 degree turn is about the vertical axis, so the box still lands flat and its centre
    // stops at half its height.
    EXPECT_NEAR(bone->transform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(bone->transform().Position().x, 4, 0.01f);
}

TEST_F(BodiesTest, WritingTheKinematicFieldWorksLikeTheSetter) {
    BoxCollider* bone = Box("Bone", Vec3(0, 5, 0));
    Rigidbody* rb = Body(bone, true);
    Steps(5);
    bone->transform().SetPosition(Vec3(-2, 8, 0));
    // No step runs between this write and the force below, so the force must already see a dynamic
    // body; treated as still kinematic, it would drop the push.
    rb->isKinematic = false;
    rb->AddForce(Vec3(1, 0, 0), ForceMode::VelocityChange);  // in the same frame as the switch
    Seconds(1);
    const Vec3 p = bone->transform().Position();
    // From x = -2 at 1 m/s for one second gives -1. The height starts from the moved transform, 8
    // - 4.9 = 3.1, with a wider tolerance because stepping error builds up over the longer fall.
    EXPECT_NEAR(p.x, -1, 0.02f);
    EXPECT_NEAR(p.y, 8 - 9.81f * 0.5f, 0.15f);
}

TEST_F(BodiesTest, ADynamicBodySwitchedToKinematicStopsWhereItIs) {
    BoxCollider* box = Box("Box", Vec3(0, 10, 0));
    Rigidbody* rb = Body(box);
    Seconds(0.5f);
    rb->SetKinematic(true);
    // Read after the switch with no step in between, so any leftover falling speed would show up
    // as a difference in the exact comparison below.
    const Vec3 held = box->transform().Position();
    Seconds(0.5f);
    EXPECT_EQ(box->transform().Position(), held);
}

// One row per force mode. With a push of 2 and a mass of 4, an impulse gives 2 / 4 = 0.5 m/s,
// while the two continuous modes are also scaled by the length of one step.
struct ForceCase {
    const char* name;
    ForceMode mode;
    float mass;
    float expectedSpeed;  // after the push of (2, 0, 0) and one step
};

TEST_F(BodiesTest, ForceModesUseTheMassAndTheStepAsTheyShould) {
    const ForceCase cases[] = {
        {"velocity change ignores the mass", ForceMode::VelocityChange, 4, 2},
        {"impulse divides by the mass", ForceMode::Impulse, 4, 0.5f},
        {"acceleration over one step", ForceMode::Acceleration, 4, 2 * kStep},
        {"force over one step, divided by the mass", ForceMode::Force, 4, 2 * kStep / 4},
    };
    for (const ForceCase& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider* box = Box("Box", Vec3(0));
        // Gravity is off, so the push is the only thing that changes the velocity.
        Rigidbody* rb = Body(box, false, false, c.mass);
        rb->AddForce(Vec3(2, 0, 0), c.mode);
        Steps(1);
        EXPECT_NEAR(rb->Velocity().x, c.expectedSpeed, 1e-4f);
        // Every case places its box at the origin, so the old one has to be gone at once or the
        // next would start inside it and be pushed apart.
        world.DestroyImmediate(&box->gameObject());
    }
}

TEST_F(BodiesTest, AVelocityChangeCarriesTheBodyAtThatSpeed) {
    BoxCollider* box = Box("Box", Vec3(0, 2, 0));
    Rigidbody* rb = Body(box, false, false);
    rb->AddForce(Vec3(3, 0, -1), ForceMode::VelocityChange);
    // The sum is (2, 0, -1), so one second moves the box from (0, 2, 0) to (2, 2, -1). Height
    // stays at 2 because gravity is off.
    rb->AddForce(Vec3(-1, 0, 0), ForceMode::VelocityChange);  // they add up
    Seconds(1);
    const Vec3 p = box->transform().Position();
    EXPECT_NEAR(p.x, 2, 1e-3f);
    EXPECT_NEAR(p.y, 2, 1e-5f);
    EXPECT_NEAR(p.z, -1, 1e-3f);
}

TEST_F(BodiesTest, AVelocityChangeBeforeTheFirstStepIsKept) {
    BoxCollider* box = Box("Box", Vec3(0));
    Rigidbody* rb = Body(box, false, false);
    // Set before any step has run, so the value has to survive until the simulation first uses it:
    // 5 m/s for 0.2 s is 1 m.
    rb->SetVelocity(Vec3(0, 0, 5));
    Seconds(0.2f);
    EXPECT_NEAR(box->transform().Position().z, 1, 1e-3f);
}

TEST_F(BodiesTest, KinematicBodiesIgnoreForces) {
    BoxCollider* box = Box("Box", Vec3(0));
    Rigidbody* rb = Body(box, true);
    rb->AddForce(Vec3(100, 0, 0), ForceMode::VelocityChange);
    rb->AddForce(Vec3(100, 0, 0), ForceMode::Impulse);
    Steps(5);
    EXPECT_EQ(box->transform().Position(), Vec3(0));
}

TEST_F(BodiesTest, DragSlowsABodyDown) {
    BoxCollider* box = Box("Box", Vec3(0));
    Rigidbody* rb = Body(box, false, false);
    rb->drag = 1;
    rb->SetVelocity(Vec3(1, 0, 0));
    Seconds(1);
    // With a drag of 1 the speed decays as exp(-t), about 0.37 after one second. Damping applied
    // step by step lands slightly off that curve, hence the tolerance.
    EXPECT_NEAR(rb->Velocity().x, std::exp(-1.0f), 0.02f);
}

TEST_F(BodiesTest, IgnoredLayersPassThroughEachOther) {
    BoxCollider* ground = Ground();
    ground->gameObject().SetLayer(3);
    BoxCollider* ghost = Box("Ghost", Vec3(0, 1, 0), Vec3(1), 5);
    Body(ghost);
    BoxCollider* solid = Box("Solid", Vec3(3, 1, 0), Vec3(1), 6);
    Body(solid);
    physics.SetIgnoreLayerCollision(3, 5);
    // The pair was set as (3, 5) and is read as (5, 3), since the rule must not depend on the
    // order.
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(5, 3));
    Seconds(1);
    // Falling from 1 for a second without contact ends near -3.9, while the box on layer 6 lands
    // as usual and shows that only the chosen pair is ignored.
    EXPECT_LT(ghost->transform().Position().y, -1);
    EXPECT_NEAR(solid->transform().Position().y, 0.5f, 0.03f);
}

TEST_F(BodiesTest, ChildCollidersMoveWithTheirAncestorsBody) {
    Ground();
    // The cart has no collider of its own; its shape comes entirely from the two children. They
    // sit evenly on either side, which puts the centre of mass at x = 0 and lets it land level.
    GameObject* cart = Object("Cart", Vec3(0, 3, 0));
    Rigidbody* rb = cart->AddComponent<Rigidbody>();
    GameObject* left = Object("Left", Vec3(-1, 3, 0), &cart->transform());
    GameObject* right = Object("Right", Vec3(1, 3, 0), &cart->transform());
    left->AddComponent<BoxCollider>();
    right->AddComponent<BoxCollider>();
    Seconds(3);
    EXPECT_NEAR(cart->transform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(left->transform().Position().x, -1, 0.02f);
    EXPECT_NEAR(right->transform().Position().x, 1, 0.02f);
    EXPECT_NEAR(rb->WorldCenterOfMass().x, 0, 0.02f);
}

TEST_F(BodiesTest, ComponentsEnabledBeforeTheSystemJoinedAreTakenIn) {
    // The system is taken out while the objects are made, so it sees no enable events and must
    // pick up the existing components when it is added again.
    runtime.RemoveSystem(&physics);
    Ground();
    BoxCollider* crate = Box("Crate", Vec3(0, 2, 0));
    Body(crate);
    runtime.AddSystem(&physics);
    Seconds(2);
    EXPECT_NEAR(crate->transform().Position().y, 0.5f, 0.03f);
}

TEST_F(BodiesTest, DestroyingBodiesMidRunIsSafe) {
    Ground();
    std::vector<GameObject*> crates;
    for (int i = 0; i < 6; ++i) {
        // Centres are 1.1 apart for boxes of size 1, which leaves gaps of 0.1, so the stack is
        // still falling and colliding when pieces are removed.
        BoxCollider* c = Box("Crate", Vec3(0, 1.0f + 1.1f * i, 0));
        Body(c);
        crates.push_back(&c->gameObject());
    }
    Seconds(0.5f);
    world.Destroy(crates[1]);
    world.DestroyImmediate(crates[3]);
    world.Destroy(crates[5]->GetComponent<Rigidbody>());  // its box stays, as a static collider
    // Destroy takes effect at the end of the frame, so crate 5 may still move until this step is
    // over; its position is read only afterwards.
    Steps(1);
    const Vec3 held = crates[5]->transform().Position();
    Seconds(2);
    EXPECT_EQ(physics.BodyCount(), 5);  // the ground, crates 0, 2 and 4, and crate 5's box
    EXPECT_EQ(crates[5]->transform().Position(), held);
    EXPECT_EQ(crates[5]->GetComponent<BoxCollider>()->AttachedRigidbody(), nullptr);
}
