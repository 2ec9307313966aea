// The characters in the daily mission: with no mission controller, the last required kill goes to
// the daily mission's killing shot, a friendly kill to its failure, and its cinematic softens the
// push of the fallen body.
#include "tests/sniper/enemy_fixture.h"

#include "game/shared/ModeRegistry.h"
#include "tests/common/CaseName.h"

namespace enemy_test {
namespace {

/// Stands in for the daily mission controller in the registry.
struct FakeDaily : ModeController {
    int target = 1;
    // The fake does not count by itself: a test sets this before the hit, to the total that the
    // hit is meant to see.
    int kills = 0;
    bool cinematic = false;
    int innocentKills = 0;
    std::vector<std::pair<Transform*, Vec3>> shots;

    FirstPersonPlayer* ModePlayer() const override { return nullptr; }
    // Equality, not at-least: with a target of 2 this is true at 2 kills and false at 1 or 3.
    bool KillTargetReached() const override { return kills == target; }
    void StartActionCamera(Transform* part, Vec3 point) override { shots.emplace_back(part, point); }
    bool ActionCameraRunning() const override { return cinematic; }
    void InnocentKill() override { ++innocentKills; }
};

// The destructor body unregisters before the daily member is destroyed, and only then does the
// base clear the world, so the registry holds no pointer to a destroyed controller meanwhile.
struct DailyHooks : SniperFixture {
    FakeDaily daily;
    DailyHooks() { ModeRegistry::Register(ModeKind::DailyMission, &daily); }
    ~DailyHooks() override { ModeRegistry::Unregister(ModeKind::DailyMission, &daily); }
};

TEST_F(DailyHooks, TheKillThatMeetsTheDailyTargetStartsItsKillingShotAndTheBodyWaits) {
    EnemyBehaviour* first = MakeCharacter("First");
    EnemyBehaviour* last = MakeCharacter("Last");
    Rigidbody* head = MakeBodyPart(*last, "Head");
    daily.target = 2;
    Frames(1);
    daily.kills = 1;
    first->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_TRUE(daily.shots.empty()) << "one kill short of the target";
    EXPECT_TRUE(IsRagdolled(*first));
    daily.kills = 2;
    last->GetRagdollInfo(200, &head->transform(), Vec3(1, 2, 3), head, Vec3(0, 0, 1));
    ASSERT_EQ(daily.shots.size(), 1u);
    EXPECT_EQ(daily.shots[0].first, &head->transform());
    EXPECT_EQ(daily.shots[0].second, Vec3(1, 2, 3));
    EXPECT_TRUE(last->isDead);
    EXPECT_FALSE(IsRagdolled(*last)) << "it falls when the cinematic bullet arrives";
}

// The second hit lands on a body that has already fallen and is still reported, so the count is 2
// rather than 1.
TEST_F(DailyHooks, AFriendlyKilledFailsTheDailyMissionOnEveryFatalHit) {
    EnemyBehaviour* friendly = MakeCharacter("Friendly");
    friendly->isFriendlyNow = true;
    Frames(1);
    friendly->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    friendly->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_EQ(daily.innocentKills, 2);
    EXPECT_TRUE(daily.shots.empty());
}

struct PushCase {
    const char* name;
    bool cinematic;
    // Share of the shot direction that one frame of the push adds to the velocity of the hit body
    // part.
    float perFrame;
    friend void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }
};

class DailyPush : public DailyHooks, public ::testing::WithParamInterface<PushCase> {};

TEST_P(DailyPush, TheFallenBodyIsPushedGentlyWhileTheDailyCinematicRuns) {
    daily.target = 99;  // no killing shot: the body falls at once
    daily.cinematic = GetParam().cinematic;
    EnemyBehaviour* e = MakeCharacter("E");
    Rigidbody* chest = MakeBodyPart(*e, "Chest");
    // Exactly one second of 1/64 s frames, so that the quarter-second push ends on an exact frame,
    // after 15 pushes.
    Frames(64);
    e->GetRagdollInfo(200, &chest->transform(), Vec3(0, 1, 0), chest, Vec3(1, 0, 0));
    Run(1);
    // The shot direction is one unit along x, so the speed is the sum of the shares: 15 * 0.25 =
    // 3.75 while the cinematic runs, 15 * 0.75 = 11.25 otherwise. The gentle share replaces the
    // usual one here and is not added to it.
    EXPECT_NEAR(chest->Velocity().x, 15 * GetParam().perFrame, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cinematic, DailyPush,
                         ::testing::Values(PushCase{"Running", true, 0.25f}, PushCase{"Idle", false, 0.75f}),
                         vantage::test::CaseName());

}  // namespace
}  // namespace enemy_test
