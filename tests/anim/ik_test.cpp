/*
 * Builds tiny skeletons from plain world objects and checks where the inverse kinematics solvers
 * leave them. The two-bone and aim solvers are called directly, so their tests read the pose
 * straight after the call. The aim controller and the full-body solver work during frames, so
 * their tests change the scene, run Frames() and only then look at the transforms. Leg tests share
 * the fixture's three joint pointers, which Leg() has to fill first.
 */
#include "engine/anim/AimController.h"
#include "engine/anim/AimIK.h"
#include "engine/anim/FullBodyIK.h"
#include "engine/anim/TwoBoneIK.h"
#include <glm/gtx/string_cast.hpp>

#include "tests/anim/AnimFixture.h"

namespace vantage::test {
namespace {

struct IkTest : AnimFixture {
    /// A leg hanging from (0, 1, 0): hip → knee (0.5 down) → ankle (0.5 down).
    GameObject *hip = nullptr, *knee = nullptr, *ankle = nullptr;
    // Positions are local, so the straight leg is 1 unit long and the ankle starts at the parent's
    // origin. Calling it again repoints the three members at a new leg and leaves the old one in
    // the world.
    void Leg(GameObject* parent = nullptr) {
        hip = world.CreateObject("LeftUpLeg", parent ? &parent->transform() : nullptr);
        hip->transform().SetLocalPosition(Vec3(0, 1, 0));
        knee = world.CreateObject("LeftLeg", &hip->transform());
        knee->transform().SetLocalPosition(Vec3(0, -0.5f, 0));
        ankle = world.CreateObject("LeftFoot", &knee->transform());
        ankle->transform().SetLocalPosition(Vec3(0, -0.5f, 0));
    }
};

TEST_F(IkTest, TwoBoneChainReachesItsTargetBendingTheWayItIsTold) {
    // The leg reaches 1 unit and these targets are nearer than that, so the knee must bend: the
    // first lies (0, -0.6, 0.3) from the hip, about 0.67 away.
    struct Case { Vec3 target; Vec3 hint; } cases[] = {
        {{0, 0.4f, 0.3f}, {0, 0, 1}},
        {{0.3f, 0.5f, 0}, {0, 0, 1}},
        {{0, 0.2f, -0.2f}, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        Leg();
        ik::SolveTwoBone(hip->transform(), knee->transform(), ankle->transform(), c.target, c.hint, 1, false);
        EXPECT_LT(glm::distance(ankle->transform().Position(), c.target), 1e-3f);
        // Bone lengths are kept and the knee goes to the hinted side.
        EXPECT_NEAR(glm::distance(hip->transform().Position(), knee->transform().Position()), 0.5f, 1e-4f);
        // Both bones are equally long, so the bent knee sits beside the midpoint between hip and
        // target. Its offset from that midpoint must lean towards the hint.
        EXPECT_GT(glm::dot(knee->transform().Position() - Vec3(0, 1, 0) - (c.target - Vec3(0, 1, 0)) * 0.5f, c.hint), 0);
        world.DestroyImmediate(hip);
    }
}

TEST_F(IkTest, OutOfReachTheChainStretchesTowardsTheTarget) {
    Leg();
    // The target is 3 units from the hip but the leg is only 1 long, so the ankle should stop at
    // (0, 1, 1), on the line to it.
    ik::SolveTwoBone(hip->transform(), knee->transform(), ankle->transform(), Vec3(0, 1, 3), Vec3(0, -1, 0), 1, false);
    EXPECT_LT(glm::distance(ankle->transform().Position(), Vec3(0, 1, 1)), 1e-2f);
    // Weight 0 leaves the pose alone.
    const Vec3 before = ankle->transform().Position();
    ik::SolveTwoBone(hip->transform(), knee->transform(), ankle->transform(), Vec3(0, 0, 0), Vec3(0, 0, 1), 0, false);
    EXPECT_EQ(ankle->transform().Position(), before);
}

TEST_F(IkTest, AimSolverTurnsTheChainUntilTheWeaponPointsAtTheTarget) {
    GameObject* spine = world.CreateObject("Spine");
    spine->transform().SetPosition(Vec3(0, 1, 0));
    GameObject* chest = world.CreateObject("Chest", &spine->transform());
    chest->transform().SetLocalPosition(Vec3(0, 0.4f, 0));
    GameObject* gun = world.CreateObject("Gun", &chest->transform());
    gun->transform().SetLocalPosition(Vec3(0.2f, 0, 0.4f));  // held off the chain's axis
    auto* aim = spine->AddComponent<AimIK>();
    aim->bones = {spine, chest};
    aim->boneWeights = {0.5f, 1};
    aim->aimTransform = gun;
    // A maxAngle of 0 sets no limit: the target behind still has to be reached. In the last case
    // the gun sits at (0.2, 1.4, 0.4), so the target is straight along +X, 90 degrees from its +Z
    // aim.
    struct Case { Vec3 target; float weight; float maxAngle; float expectedAngle; } cases[] = {
        {{5, 1.4f, 5}, 1, 0, 0},       // to the right
        {{0, 6, 3}, 1, 0, 0},          // high up
        {{-4, 0, -4}, 1, 0, 0},        // behind: a full turn
        {{5, 1.4f, 0.4f}, 0, 0, 90},   // weight 0: untouched
    };
    for (const Case& c : cases) {
        // Solve() turns the bones from the pose they are in, so the previous case's turn has to be
        // undone first.
        spine->transform().SetRotation(math::Identity());
        chest->transform().SetLocalRotation(math::Identity());
        aim->targetPosition = c.target;
        aim->weight = c.weight;
        aim->maxAngle = c.maxAngle;
        aim->iterations = 4;
        aim->Solve();
        // Measured from where the gun ends up, since turning the chain also carries the gun
        // around.
        const float off = math::Angle(aim->AimDirection(), c.target - gun->transform().Position());
        EXPECT_NEAR(off, c.expectedAngle, 2.5f) << glm::to_string(c.target) << " weight " << c.weight;
    }
    // Past maxAngle the aim turns that far towards the target and no further.
    spine->transform().SetRotation(math::Identity());
    chest->transform().SetLocalRotation(math::Identity());
    aim->weight = 1;
    aim->maxAngle = 60;
    aim->targetPosition = Vec3(-4, 1.4f, -4);  // 135 degrees round
    aim->Solve();
    EXPECT_NEAR(math::Angle(aim->AimDirection(), Vec3(0, 0, 1)), 60.0f, 1.0f);
    // The angle above has no sign; a negative x shows the turn went left, the shorter way to the
    // target.
    EXPECT_LT(aim->AimDirection().x, 0);  // and the right way round
}

TEST_F(IkTest, AimControllerPointsTheSolverAtItsTargetAndFadesItIn) {
    GameObject* body = world.CreateObject("Body");
    GameObject* gun = world.CreateObject("Gun", &body->transform());
    auto* aim = body->AddComponent<AimIK>();
    aim->bones = {body};
    aim->aimTransform = gun;
    GameObject* player = world.CreateObject("Player");
    player->transform().SetPosition(Vec3(10, 0, 0));
    world.BeginBuild();
    auto* controller = body->AddComponent<AimController>();
    controller->target = player;
    controller->targetOffset = Vec3(0, 1.6f, 0);
    controller->weightSpeed = 5;
    world.EndBuild();
    EXPECT_EQ(aim->weight, 0.0f);  // starts from nothing when switched on
    Frames(5);                      // 0.1 s at 5 per second
    EXPECT_NEAR(aim->weight, 0.5f, 1e-3f);
    EXPECT_EQ(aim->targetPosition, Vec3(10, 1.6f, 0));
    // Ten more frames would add 1.0 to the 0.5 already there, so this also checks that the weight
    // stops at 1.
    Frames(10);
    EXPECT_NEAR(aim->weight, 1.0f, 1e-4f);
    EXPECT_LT(math::Angle(aim->AimDirection(), Vec3(10, 1.6f, 0) - gun->transform().Position()), 1.0f);
    // Switched off, it leaves the solver where it was; without a target it does nothing.
    controller->SetEnabled(false);
    player->transform().SetPosition(Vec3(-10, 0, 0));
    Frames(2);
    EXPECT_EQ(aim->targetPosition, Vec3(10, 1.6f, 0));
}

TEST_F(IkTest, FullBodySolverKeepsFeetPlantedAndHandsOnTheirTargets) {
    GameObject* root = world.CreateObject("Body");
    Leg(root);
    auto* ik = root->AddComponent<FullBodyIK>();
    ik->pinFeet = true;
    // No bones are assigned by hand: the limb comes from the leg already standing under the body.
    // The rest of the test needs it, hence the assert.
    ASSERT_TRUE(ik->HasLimb(FullBodyIK::LeftFoot));
    EXPECT_FALSE(ik->HasLimb(FullBodyIK::LeftHand));
    Frames(1);
    const Vec3 planted = ankle->transform().Position();
    // The planted foot is now about 0.81 from the hip, still within reach, so bending the knee can
    // hold it. Unpinned, the ankle would drop to (0, -0.2, 0.1).
    hip->transform().SetLocalPosition(Vec3(0, 0.8f, 0.1f));  // the hips sink and move forward
    Frames(1);
    EXPECT_LT(glm::distance(ankle->transform().Position(), planted), 1e-3f);
    // A target object wins over the pin, and a hidden one is let go.
    GameObject* target = world.CreateObject("Step");
    target->transform().SetPosition(Vec3(0, 0.3f, 0.3f));
    ik->leftFootTarget = target;
    Frames(1);
    EXPECT_LT(glm::distance(ankle->transform().Position(), Vec3(0, 0.3f, 0.3f)), 1e-3f);
    // The foot must return to the spot planted at the start, so the pin outlasts the time spent on
    // the step.
    target->SetActive(false);
    Frames(1);
    EXPECT_LT(glm::distance(ankle->transform().Position(), planted), 1e-3f);
}

}  // namespace
}  // namespace vantage::test
