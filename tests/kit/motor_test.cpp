/*
 * Walks a character through simple box scenes with scripted keys and checks where the body ends
 * up. The fixture registers an input system, lays a floor and builds a rig; the tests then queue
 * held keys, run frames and measure the movement along the rig's forward and right directions.
 * Tests that need another scene clear the world and build the rig again. Speeds are measured over
 * sixteen frames, which make one second.
 */
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "engine/kit/CharacterMotor.h"
#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

// A rig with a motor standing on a wide floor whose top is at height 0, walked by the keyboard.
struct MotorTest : KitFixture {
    InputSystem input;
    Rig rig;
    CharacterMotor* motor = nullptr;

    // The input system has to be registered before the rig is made, because MakeWalkingRig already
    // runs two frames.
    void SetUp() override {
        runtime.AddSystem(&input);
        MakeBox("Floor", {0, -0.5f, 0}, {100, 1, 100});
        rig = MakeWalkingRig({0, 0.01f, 0});
    }
    // The runtime must let go of input before this fixture's own members are destroyed.
    void TearDown() override { runtime.RemoveSystem(&input); }
    Rig MakeWalkingRig(const Vec3& at, bool withMotor = true) {
        Rig r = MakeRig(at);
        r.input->readDevices = true;
        // Without a motor the member keeps its earlier value, so it is not to be used after such a
        // call.
        if (withMotor) motor = r.root->AddComponent<CharacterMotor>();
        Frames(2);
        return r;
    }
    Vec3 Position() const { return rig.root->transform().Position(); }
    Vec3 Forward() const { return rig.player->transform().Forward(); }
    /// Holds the move keys for `frames` frames: W forward, D right (a diagonal holds both).
    void Walk(Vec2 move, int frames, bool run = false) {
        // Zero and negative components hold no key, so {0, 1} is W alone.
        if (move.y > 0) input.Scripted().HoldKey(Key::W, frames);
        if (move.x > 0) input.Scripted().HoldKey(Key::D, frames);
        if (run) input.Scripted().HoldKey(Key::LeftShift, frames);
        Frames(frames);
        Frames(1);  // the step of the last held frame
    }
};

TEST_F(MotorTest, StandsOnTheFloorAndWalksOrRunsAtItsSpeeds) {
    EXPECT_TRUE(motor->Grounded());
    EXPECT_NEAR(Position().y, 0, 0.03f) << "it settles on the floor";
    const Vec3 start = Position();
    Walk({0, 1}, 16);  // one second
    const Vec3 walked = Position() - start;
    EXPECT_NEAR(glm::dot(walked, Forward()), motor->walkSpeed, 0.05f);
    EXPECT_NEAR(walked.y, 0, 0.01f) << "walking does not climb or sink into the floor";

    const Vec3 mid = Position();
    Walk({0, 1}, 16, true);
    EXPECT_NEAR(glm::dot(Position() - mid, Forward()), motor->runSpeed, 0.05f);

    const Vec3 beforeStrafe = Position();
    Walk({1, 1}, 16);
    // The length counts both axes: two unscaled key directions would give about 1.41 times
    // walkSpeed.
    EXPECT_NEAR(glm::length(Position() - beforeStrafe), motor->walkSpeed, 0.05f)
        << "a diagonal is no faster than straight on";
}

TEST_F(MotorTest, AWallStopsTheBodyAndAnAngledOneIsSlidAlong) {
    const Vec3 fwd = Forward();
    const Vec3 right = rig.player->transform().Right();
    // A wall square across the way 3 units ahead.
    GameObject* wall = MakeBox("Wall", fwd * 3.0f + Vec3(0, 1, 0), Vec3(20, 2, 0.2f));
    wall->transform().SetRotation(glm::quatLookAt(-fwd, Vec3(0, 1, 0)));
    Walk({0, 1}, 32);
    const float reached = glm::dot(Position(), fwd);
    // The wall is 0.2 thick and centred at 3, so its near face is at 2.9; the radius of 0.5 leaves
    // the body's centre at 2.4.
    EXPECT_NEAR(reached, 3 - 0.1f - 0.5f, 0.05f) << "stops with its radius against the wall";

    // Pushing into the wall diagonally moves only sideways.
    const Vec3 before = Position();
    Walk({1, 1}, 16);
    EXPECT_NEAR(glm::dot(Position(), fwd), reached, 0.02f);
    EXPECT_GT(glm::dot(Position() - before, right), 1.0f);
}

TEST_F(MotorTest, ClimbsALowStepButNotAHighOne) {
    const Vec3 fwd = Forward();
    struct Case {
        float height;
        bool climbed;
    };
    for (const Case& c : {Case{0.2f, true}, Case{0.6f, false}}) {
        SCOPED_TRACE(c.height);
        world.Clear();
        MakeBox("Floor", {0, -0.5f, 0}, {100, 1, 100});
        // The step is 12 long and centred 8 ahead, so its front face is 2 ahead. Raising the
        // centre by half the height puts the top at c.height.
        GameObject* step = MakeBox("Step", fwd * 8.0f + Vec3(0, c.height * 0.5f, 0), Vec3(4, c.height, 12));
        step->transform().SetRotation(glm::quatLookAt(-fwd, Vec3(0, 1, 0)));
        rig = MakeWalkingRig({0, 0.01f, 0});
        Walk({0, 1}, 40);
        if (c.climbed) {
            EXPECT_NEAR(Position().y, c.height, 0.05f);
            EXPECT_GT(glm::dot(Position(), fwd), 3.0f);
        } else {
            EXPECT_NEAR(Position().y, 0, 0.05f);
            EXPECT_LT(glm::dot(Position(), fwd), 2.0f + 0.02f);
        }
    }
}

TEST_F(MotorTest, FallsOffALedgeUnderGravityAndLands) {
    world.Clear();
    // The top is at 4.5 + 0.5 = 5 and the edge 1 unit from the middle, so the walk soon leaves it.
    MakeBox("Ledge", {0, 4.5f, 0}, {2, 1, 2});
    MakeBox("Ground", {0, -0.5f, 0}, {100, 1, 100});
    rig = MakeWalkingRig({0, 5.01f, 0});
    EXPECT_NEAR(Position().y, 5, 0.03f);
    Walk({0, 1}, 24);
    EXPECT_NEAR(Position().y, 0, 0.03f) << "it came down from the ledge and stands on the ground";
    EXPECT_TRUE(motor->Grounded());
}

TEST_F(MotorTest, APausedGameADeadPlayerAndARigWithoutAMotorStayPut) {
    const Vec3 start = Position();
    Time::SetTimeScale(0);
    Walk({0, 1}, 8);
    // The scale is shared by everything that reads Time, so it goes back before the next walk;
    // otherwise the dead player would stand still merely because of the pause.
    Time::SetTimeScale(1);
    EXPECT_NEAR(glm::length(Position() - start), 0, 1e-4f) << "paused";

    rig.player->ApplyDamage(1000);
    Walk({0, 1}, 8);
    EXPECT_NEAR(glm::length(Position() - start), 0, 1e-4f) << "dead";

    world.Clear();
    Rig fixed = MakeWalkingRig({10, 0, 0}, false);
    rig = fixed;
    Walk({0, 1}, 8);
    EXPECT_EQ(fixed.root->transform().Position(), Vec3(10, 0, 0)) << "no motor: the sniper's fixed rig";
}

TEST_F(MotorTest, SomethingThatWalksIntoThePlayerPushesItAside) {
    GameObject* pusher = MakeBox("Pusher", Forward() * 2.0f + Vec3(0, 1, 0), Vec3(0.6f, 2, 0.6f));
    for (int i = 0; i < 24; ++i) {
        // The pusher keeps coming at the player, the way a walking character moves (by transform).
        const Vec3 toward = Position() - pusher->transform().Position();
        // Height is dropped so that the pusher stays level. Its 24 steps of 0.1 add up to 2.4,
        // more than the 2 units between them at the start.
        Vec3 flat{toward.x, 0, toward.z};
        pusher->transform().SetPosition(pusher->transform().Position() + glm::normalize(flat) * 0.1f);
        Frames(1);
    }
    const Vec3 gap = Position() - pusher->transform().Position();
    EXPECT_GT(glm::length(Vec3(gap.x, 0, gap.z)), 0.5f) << "the bodies do not pass through each other";
}

}  // namespace
