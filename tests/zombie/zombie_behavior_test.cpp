/*
 * Takes zombies through their life, from the flicker at spawn through chase, scream, attack, death
 * and fade-out, and checks what has changed after a set number of frames. Each test spawns from a
 * template, lets frames pass, then acts by shooting or by calling the behavior directly. It reads
 * the outcome from the zombie's public state, its objects in the world and the fixture's counters,
 * which the game's hit and death events feed. Many waits stop just before or just after a moment
 * of change, so their length and order matter.
 */
#include "tests/zombie/zombie_fixture.h"

#include <map>
#include <set>
#include <tuple>

#include "engine/kit/FirstPersonPlayer.h"

using namespace vantage;
using namespace zombie_test;

namespace {

using Zombie = ZombieFixture;

TEST_F(Zombie, FlickersInThenWalksOrRunsAtThePlayer) {
    Zombie_Behavior* z = Spawn();
    FlickerFade* f = z->GetComponent<FlickerFade>();
    Frames(1);
    const int parts = int(f->GFX.size());
    ASSERT_GE(parts, 1) << "the flicker holds the drawn body";
    const Vec3 start = z->transform().Position();
    // One frame has already run, so these 80 make 81 frames, or 1.27 s, just short of the 1.3 s.
    Seconds(1.25f);
    EXPECT_EQ(Shown(*f), parts) << "it stands shown for the 1.3 s before the flicker";
    int hiddenFrames = 0;
    for (int i = 0; i < 120; ++i) {  // the 2 s of flicker, less a margin
        Frames(1);
        // Only a frame with every part dark counts, so parts blinking out of step would leave the
        // total too low. The bounds below ask for more than a sixth and less than five sixths of
        // the 120 frames.
        hiddenFrames += Shown(*f) == 0;
    }
    EXPECT_GT(hiddenFrames, 20);
    EXPECT_LT(hiddenFrames, 100);
    EXPECT_EQ(glm::distance(z->transform().Position(), start), 0) << "no step before the flicker ends";
    // The zombie is now 201 frames old, 3.14 s. These 13 frames bring it to 3.34 s, just past the
    // 3.3 s at which wait and flicker together end.
    Seconds(0.2f);
    EXPECT_EQ(Shown(*f), parts);
    EXPECT_TRUE(z->isMovement);
    EXPECT_NE(z->isWalk, z->isRun);
    EXPECT_EQ(z->current_State, z->isWalk ? zombieState::walk : zombieState::run);
    const float before = glm::distance(z->transform().Position(), player->transform().Position());
    Seconds(1);
    const float after = glm::distance(z->transform().Position(), player->transform().Position());
    EXPECT_NEAR(before - after, z->isWalk ? z->walk_Speed : z->run_Speed, 0.15f);
}

TEST_F(Zombie, ScreamsAndLandsBlowsOnlyCloserThanOneAndAHalfUnits) {
    struct Case {
        float distance;
        bool inReach;
    };
    // LastHitFrom is asked of this component, so the player must carry it before a blow lands.
    auto* body = player->AddComponent<FirstPersonPlayer>();
    // The limit itself is out of reach: 1.5 has to fail just as 1.51 does, which pins the
    // comparison to a strict less-than.
    for (const Case& c : {Case{1.49f, true}, Case{1.5f, false}, Case{1.51f, false}}) {
        SCOPED_TRACE(c.distance);
        blows = 0;
        Zombie_Behavior* z = Spawn("Zombie_Walker", c.distance);
        Frames(2);
        EXPECT_EQ(z->ScreamBeforeRun, c.inReach);
        EXPECT_EQ(z->current_State == zombieState::scream, c.inReach);
        z->AttackPlayer();
        EXPECT_EQ(blows, c.inReach ? 1 : 0);
        Vec3 from(0);
        if (c.inReach) {
            ASSERT_TRUE(body->LastHitFrom(from)) << "the HUD's arrow has the blow's side";
            EXPECT_LT(glm::distance(from, z->transform().Position()), 1e-3f);
        }
        world.DestroyImmediate(&z->gameObject());
    }
    // Unlike blows, damage is not reset for each case, so this is the sum over all three: one blow
    // of 5 and nothing from the others.
    EXPECT_FLOAT_EQ(damage, 5.0f);
}

TEST_F(Zombie, TheScreamEndsInTheAttackWhoseBlowsComeTwoToTwoToOne) {
    Zombie_Behavior* z = Spawn("Zombie_Walker", 1.2f);
    Frames(2);
    ASSERT_EQ(z->current_State, zombieState::scream);
    Seconds(1.8f);  // the scream clip calls AttackAfterScream at its end
    EXPECT_EQ(z->current_State, zombieState::attack);
    Animator* a = z->anim.Get();
    ASSERT_NE(a, nullptr);
    std::map<std::string, int> moves;
    // No frame runs inside the loop, so CurrentState gives the move just picked. Shares of 2:2:1
    // are 0.4, 0.4 and 0.2. Over 5000 draws chance moves a share of 0.4 by about 0.007, so the
    // margin of 0.025 is more than three deviations wide.
    for (int i = 0; i < 5000; ++i) {
        z->RandomAttack();
        ++moves[a->CurrentState()];
    }
    EXPECT_NEAR(moves["SlapLeft"] / 5000.0, 0.4, 0.025);
    EXPECT_NEAR(moves["SlapRight"] / 5000.0, 0.4, 0.025);
    EXPECT_NEAR(moves["NeckBite"] / 5000.0, 0.2, 0.025);
}

TEST_F(Zombie, TwoHalfHitsKillItAndAShotIntoTheCorpseCountsNoSecondDeath) {
    Zombie_Behavior* z = Spawn("Zombie_Brute");
    ASSERT_FLOAT_EQ(z->health, 100);
    Frames(1);
    auto* bar = z->health_Slider.Get();
    ASSERT_NE(bar, nullptr);
    // No frame runs from here to the end of the test, so everything checked below must happen
    // within the call that delivers the hit.
    Shoot(*z, "Hips/Spine", 50);
    EXPECT_FLOAT_EQ(bar->size.x, 0.5f) << "half health, half width";
    EXPECT_EQ(deaths, 0);
    Shoot(*z, "Hips/Spine", 50);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(z->current_State, zombieState::ragdolled_Dead);
    EXPECT_TRUE(z->helper->IsRagdoll());
    EXPECT_FALSE(z->health_Bar->ActiveSelf());
    EXPECT_TRUE(z->blood_Splash->ActiveSelf());
    ASSERT_EQ(Popups(), 1);
    for (GameObject* root : world.Roots())
        if (auto* score = root->GetComponent<FloatingScore>()) {
            EXPECT_EQ(score->scorelabel->text, "+25");
            EXPECT_NEAR(glm::distance(root->transform().Position(), z->hit_Point), 0, 1e-4f);
        }
    AudioSource* sound = z->death_Sound.Get();
    ASSERT_NE(sound, nullptr);
    // Silenced first, so that IsPlaying below can only be the work of the shot into the corpse.
    sound->Stop();
    Shoot(*z, "Hips/Spine/Spine1/Spine2/Neck/Head", 100);
    EXPECT_TRUE(sound->IsPlaying()) << "the death sound plays again";
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Popups(), 1);
}

TEST_F(Zombie, TheBloodPoolLiesAtItsHeightWhicheverPartWasHit) {
    for (const char* part : {"Hips/Spine/Spine1/Spine2/Neck/Head", "Hips/LeftUpLeg/LeftLeg"}) {
        SCOPED_TRACE(part);
        Zombie_Behavior* z = Spawn();
        Frames(1);
        Shoot(*z, part, 100);
        // This is 186 frames, 2.91 s after the shot, and the next wait ends at 3.11 s, so the pool
        // has to appear between the two.
        Seconds(2.9f);
        EXPECT_FALSE(z->blood_Splatter->ActiveSelf());
        Seconds(0.2f);
        GameObject* pool = z->blood_Splatter.Get();
        ASSERT_TRUE(pool->ActiveSelf());
        EXPECT_EQ(pool->transform().Parent(), nullptr) << "left on the ground, not carried by the body";
        EXPECT_FLOAT_EQ(pool->transform().Position().y, Zombie_Behavior::kPoolHeight);
        // Looked up after the fall, because the part has moved with the ragdoll: the pool is
        // compared with where it lies now.
        const Vec3 body = z->transform().Find(part)->Position();
        EXPECT_NEAR(pool->transform().Position().x, body.x, 0.2f);
        // The pool has no parent by now, so destroying the zombie alone would leave it in the
        // world for the next part's turn.
        world.DestroyImmediate(pool);
        world.DestroyImmediate(&z->gameObject());
    }
}

TEST_F(Zombie, AZombieShotDuringItsSpawnInStaysDownAndFadesAway) {
    Zombie_Behavior* z = Spawn();
    // The object is destroyed before the test ends, which would leave z dangling; the handle can
    // still be asked and then gives null.
    const ObjectHandle handle = z->gameObject().Handle();
    Frames(1);
    const Vec3 root = z->transform().Position();
    Seconds(0.5f);
    Shoot(*z, "Hips/Spine", 100);
    // The shot fell at 0.52 s, so this wait reaches 3.52 s, beyond the 3.3 s at which a living
    // zombie sets off.
    Seconds(3.0f);  // the spawn-in flicker ends meanwhile
    EXPECT_FALSE(z->isMovement);
    EXPECT_FALSE(z->isWalk || z->isRun);
    EXPECT_EQ(z->current_State, zombieState::ragdolled_Dead);
    EXPECT_EQ(glm::distance(z->transform().Position(), root), 0) << "its root does not slide under the ragdoll";
    // Pushed 0.25 s, lying 4 s, then 1.3 s and the 2 s of the hiding flicker: gone.
    Seconds(4.5f);
    // 7.5 s have passed since the shot, slightly less than the 7.55 s those stages add up to. The
    // next wait goes well past it.
    EXPECT_NE(handle.Get(), nullptr);
    Seconds(3.0f);
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(Zombie, APauseDuringTheDeathPushAddsNothingToIt) {
    Zombie_Behavior* z = Spawn();
    Seconds(3.0f);  // past the spawn-in flicker
    Shoot(*z, "Hips/Spine", 100);
    // Five frames are 0.08 s, so the pause falls inside the 0.25 s push.
    Frames(5);
    Rigidbody* spine = z->transform().Find("Hips/Spine")->gameObject().GetComponent<Rigidbody>();
    ASSERT_NE(spine, nullptr);
    const Vec3 speed = spine->Velocity();
    Time::SetTimeScale(0);  // paused: the frames go on, game time stands
    // These frames would last 4.7 s of game time, far longer than the push, so one that ignored
    // the time scale would run out here.
    Frames(300);
    EXPECT_NEAR(glm::distance(spine->Velocity(), speed), 0, 1e-5f) << "a paused frame pushes nothing";
    EXPECT_TRUE(z->isRagdoll) << "the push waits for the game to go on";
    Time::SetTimeScale(1);
    Seconds(0.5f);
    EXPECT_FALSE(z->isRagdoll);
}

TEST_F(Zombie, EveryKindHasItsOwnToughnessAndPace) {
    std::map<std::string, std::tuple<float, float, float>> seen;
    for (const char* kind : {"Zombie_Walker", "Zombie_Runner", "Zombie_Brute"}) {
        // No frame runs in this loop, so the numbers are read as spawned, before any behavior
        // could change them.
        Zombie_Behavior* z = Spawn(kind);
        ASSERT_NE(z, nullptr);
        seen[kind] = {z->health, z->walk_Speed, z->run_Speed};
        EXPECT_GT(z->run_Speed, z->walk_Speed) << kind;
        EXPECT_LE(z->health, 100) << kind << ": the starting rifle fells every kind with one shot";
    }
    // A set drops equal values, so a size of 3 means that no two kinds share that number.
    std::set<float> healths, walks, runs;
    for (const auto& [kind, values] : seen) {
        healths.insert(std::get<0>(values));
        walks.insert(std::get<1>(values));
        runs.insert(std::get<2>(values));
    }
    EXPECT_EQ(healths.size(), 3u);
    EXPECT_EQ(walks.size(), 3u);
    EXPECT_EQ(runs.size(), 3u);
}

}  // namespace
