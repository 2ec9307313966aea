// The killing shot's bullet: its flight, spin and the impact it applies once.
#include "tests/cinematics/cinematics_fixture.h"

namespace cinematics_test {
namespace {

using BulletFlight = CinematicsFixture;

// Climbs from the body part to the character that owns it and returns the counter by reference, so
// a test can also reset it. The part must have a Victim on itself or on a parent.
int& Falls(Transform* part) { return part->gameObject().GetComponentInParent<Victim>()->falls; }

// Sixteen frames of 1/64 s are a quarter second, so speed 25 gives 6.25 units. At half time scale
// the next sixteen frames add only 3.125, for 9.375 in all.
TEST_F(BulletFlight, LaunchAimsAtTheHitPointAndTheBulletFliesInScaledTime) {
    Transform* chest = MakeVictim(Vec3(0, 0, 20));
    Bullet* b = Launch(Vec3(0), Vec3(0, 0, 20), chest, 25);
    EXPECT_EQ(b->direction, Vec3(0, 0, 1));
    EXPECT_EQ(b->GetBulletSpeed(), 25);
    EXPECT_EQ(b->GetHitEnemyTransform(), chest);
    EXPECT_FALSE(b->isEnemyShot);
    Frames(16);
    EXPECT_FLOAT_EQ(b->transform().Position().z, 25.0f / 4);
    Time::SetTimeScale(0.5f);
    Frames(16);
    EXPECT_FLOAT_EQ(b->transform().Position().z, 25.0f / 4 + 25.0f / 8);
}

TEST_F(BulletFlight, TheModelSpinsAboutItsForwardAxis) {
    Bullet* b = Launch(Vec3(0), Vec3(0, 0, 100), nullptr);
    GameObject* model = world().CreateObject("Model", &b->transform());
    b->visualTransform = model;
    // 75 degrees in 1/16 s is a rate of 1200 degrees per second.
    Frames(4);  // 1/16 s: 75 degrees
    EXPECT_NEAR(math::Angle(model->transform().LocalRotation(), math::AngleAxis(75, math::kForward)), 0, 0.01f);
}

TEST_F(BulletFlight, TheImpactAppliesWithinHalfAUnitOnceWithEverySound) {
    Register(mission, ActionCameraSlot::Mission);
    Register(daily, ActionCameraSlot::DailyMission);
    Transform* chest = MakeVictim(Vec3(0, 0, 0));
    struct Case {
        float startDistance;
        bool applied;
    };
    for (const Case& c : {Case{0.5f, true}, Case{0.51f, false}, Case{0, true}}) {
        log.clear();
        Falls(chest) = 0;
        Bullet* b = Launch(Vec3(0, 0, -c.startDistance), Vec3(0), chest, 0);  // stands still
        Frames(5);
        EXPECT_EQ(b->isEnemyShot, c.applied) << c.startDistance;
        // The fall is applied once for each registered controller, hence 2 here. Five frames
        // within reach must not raise it further.
        EXPECT_EQ(Falls(chest), c.applied ? 2 : 0) << c.startDistance;
        if (c.applied) {
            EXPECT_EQ(log, (std::vector<std::string>{"mission impact sound", "daily impact sound"}));
        }
        // Each case needs its own bullet, since one that has applied its impact stays marked.
        world().Destroy(&b->gameObject());
    }
}

TEST_F(BulletFlight, ABulletPassingThroughTheHitPointAppliesItOnce) {
    Register(mission, ActionCameraSlot::Mission);
    Transform* chest = MakeVictim(Vec3(0, 0, 2));
    // At 1/32 unit a frame the bullet spends about 32 frames within half a unit of the point, so a
    // missing guard would show up as repeated falls and sounds.
    Bullet* b = Launch(Vec3(0), Vec3(0, 0, 2), chest, 2);  // 1/32 unit a frame: long within 0.5
    Seconds(2);
    EXPECT_TRUE(b->isEnemyShot);
    EXPECT_GT(b->transform().Position().z, 3) << "it keeps flying after the impact";
    EXPECT_EQ(Falls(chest), 1);
    EXPECT_EQ(log, std::vector<std::string>{"mission impact sound"});
}

// The finder returns an empty function for the lamp, which has no Victim above it. The bullet then
// stays unmarked and silent, even though a controller is registered and the bullet is at its hit
// point for ten frames.
TEST_F(BulletFlight, APartWithoutCharacterIsLookedForAgainAndNothingApplies) {
    Register(mission, ActionCameraSlot::Mission);
    GameObject* lamp = world().CreateObject("Lamp");
    Bullet* b = Launch(Vec3(0), Vec3(0), &lamp->transform(), 0);
    Frames(10);
    EXPECT_FALSE(b->isEnemyShot);
    EXPECT_TRUE(log.empty());
}

TEST_F(BulletFlight, WithoutModeControllersTheImpactIsStillMarked) {
    Transform* chest = MakeVictim(Vec3(0));
    Bullet* b = Launch(Vec3(0), Vec3(0), chest, 0);
    Frames(1);
    EXPECT_TRUE(b->isEnemyShot);
    // The fall goes through the controllers, so with none registered the bullet is marked but the
    // victim does not fall.
    EXPECT_EQ(Falls(chest), 0);
}

}  // namespace
}  // namespace cinematics_test
