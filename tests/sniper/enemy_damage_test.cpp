// Taking the player's shot: damage, death and the enemy-death event, the last kill handed to the
// cinematic, friendly kills, and the fall with its push, dropped weapons, blood and hostage.
#include "tests/sniper/enemy_fixture.h"

#include "engine/anim/FaceExpression.h"

namespace enemy_test {
namespace {

using Damage = SniperFixture;

constexpr float kEps = 1e-4f;

/// Counts raises of the enemy-death and enemy-down events.
struct EventCounter : Component {
    // The two counts can differ: a friendly that falls raises enemyDown but not enemyDeath, and an
    // enemy held for the cinematic raises enemyDown only when its body falls.
    int deaths = 0, downs = 0;
    void Death() { ++deaths; }
    void Down() { ++downs; }
    void OnEnable() override {
        EventHandler::enemyDeath.Subscribe(this, &EventCounter::Death);
        EventHandler::enemyDown.Subscribe(this, &EventCounter::Down);
    }
    void OnDisable() override {
        EventHandler::enemyDeath.Unsubscribe(this, &EventCounter::Death);
        EventHandler::enemyDown.Unsubscribe(this, &EventCounter::Down);
    }
};

// One character with its starting health and the hits it takes in order, all within the same
// frame.
struct DamageCase {
    const char* name;
    float health;
    std::vector<float> hits;
    int diesAtHit;  // index of the killing hit, -1 when it survives
};

// The surviving case keeps 100 - 30 - 69.5 = 0.5 health, so any remainder above zero means alive.
// The last case starts at zero and still needs a hit to die, because death is decided when a hit
// is taken.
const DamageCase kDamage[] = {
    {"two halves: zero health counts as dead", 100, {50, 50}, 1},
    {"one big hit, later hits do nothing", 100, {150, 10, 10}, 0},
    {"survives", 100, {30, 69.5f}, -1},
    {"no health left at all", 0, {1}, 0},
};

TEST_F(Damage, AHitThatDoesNotKillTwistsTheFace) {
    MakeMission(10);
    EnemyBehaviour* e = MakeCharacter("Hurt");
    e->Health = 100;
    auto* face = e->gameObject().AddComponent<FaceExpression>();
    Frames(1);
    e->GetRagdollInfo(30, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    // The face is updated by hand because no frame runs after the hit, so the pain is read before
    // time can pass.
    face->Update();
    EXPECT_GT(face->Pain(), 0.9f);
    EXPECT_FALSE(e->isDead);
}

TEST_F(Damage, HealthReachingZeroKillsAndRaisesEnemyDeathOnce) {
    MakeMission(10);
    EventCounter* counter = world().CreateObject("Counter")->AddComponent<EventCounter>();
    std::vector<EnemyBehaviour*> enemies;
    for (const DamageCase& c : kDamage) {
        // The whole cast is created before the first frame, so one Frames(1) starts them together
        // and the hits below meet characters that are already running.
        EnemyBehaviour* e = MakeCharacter(c.name);
        e->Health = c.health;
        enemies.push_back(e);
    }
    Frames(1);
    for (size_t i = 0; i < std::size(kDamage); ++i) {
        const DamageCase& c = kDamage[i];
        SCOPED_TRACE(c.name);
        EnemyBehaviour& e = *enemies[i];
        // The counter is shared by the whole table, so each case is judged by the difference its
        // own hits make.
        int deathsBefore = counter->deaths;
        for (size_t h = 0; h < c.hits.size(); ++h) {
            e.GetRagdollInfo(c.hits[h], nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
            // From the killing hit on, isDead has to stay true, so the hits after it are checked
            // as well.
            EXPECT_EQ(e.isDead, c.diesAtHit >= 0 && int(h) >= c.diesAtHit) << "after hit " << h;
        }
        EXPECT_EQ(counter->deaths - deathsBefore, c.diesAtHit >= 0 ? 1 : 0);
    }
    // The first, second and fourth cases die, once each even where more hits follow. The target of
    // 10 stays out of reach, so no kill is held back for a cinematic.
    EXPECT_EQ(mission->kills, 3);
}

TEST_F(Damage, DeathStopsTheCharacterAndItFallsAtOnce) {
    MakeMission(10);
    EventCounter* counter = world().CreateObject("Counter")->AddComponent<EventCounter>();
    EnemyBehaviour* e = MakeRifleman("Rifleman");
    e->Health = 10;
    // An empty magazine in the Shooting state drives the character into Reload, so that the death
    // below interrupts a reload in progress.
    e->ammo_Cont = 0;
    e->mag_Size = 5;
    e->isShooting = true;
    e->active_State = enemyStates::Shooting;
    e->waypoint_Movement = true;
    e->random_Movement = true;
    e->path = MakePath("Path", {Vec3(0, 0, 30)});
    vantage::AimIK* solver = e->gameObject().AddComponent<vantage::AimIK>();
    vantage::AimController* aim = e->gameObject().AddComponent<vantage::AimController>();
    vantage::FullBodyIK* body = e->gameObject().AddComponent<vantage::FullBodyIK>();
    Frames(2);  // out of bullets: reloading
    ASSERT_EQ(e->active_State, enemyStates::Reload);
    // Set by hand just before the hit, so that the false checked below can only come from the
    // death.
    e->isWalk = true;
    e->GetRagdollInfo(25, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_TRUE(e->isDead);
    EXPECT_FALSE(e->isShooting);
    EXPECT_FALSE(e->isWalk);
    EXPECT_FALSE(e->waypoint_Movement);
    EXPECT_FALSE(e->random_Movement);
    EXPECT_FALSE(solver->Enabled());
    EXPECT_FALSE(aim->Enabled());
    EXPECT_FALSE(body->Enabled());
    EXPECT_FALSE(AnimatorOf(*e).Enabled());
    EXPECT_EQ(e->active_State, enemyStates::ragdoll);
    EXPECT_TRUE(IsRagdolled(*e));
    EXPECT_EQ(counter->downs, 1);
    // Time passes after the fall to show that nothing left over from before the death changes the
    // state or fires a bullet.
    Run(3);
    EXPECT_EQ(e->active_State, enemyStates::ragdoll) << "the stopped reload does not wake it";
    EXPECT_EQ(BulletCount(), 0);
}

TEST_F(Damage, LastRequiredKillHandsTheShotToTheCinematicAndFallsWhenTheBulletArrives) {
    // With a target of 2 the first kill falls at once and the second one meets the target. The
    // player stands at the height of the head, 1.7, so the bullet flies level along z.
    MakeMission(2, Vec3(0, 1.7f, -25));  // no weapon: the bullet leaves from the player
    BulletTimeController* sequencer = MakeCinematic();
    sequencer->distanceToChangeCamera = 5;
    sequencer->finishingCameraDuration = 2;
    EventCounter* counter = world().CreateObject("Counter")->AddComponent<EventCounter>();
    EnemyBehaviour* first = MakeCharacter("First", Vec3(10, 0, 0));
    EnemyBehaviour* last = MakeCharacter("Last");
    Rigidbody* head = MakeBodyPart(*last, "Head");
    head->transform().SetLocalPosition(Vec3(0, 1.7f, 0));
    Frames(1);
    first->GetRagdollInfo(200, nullptr, Vec3(10, 1, 0), nullptr, Vec3(0, 0, 1));
    EXPECT_TRUE(CinematicBullets().empty());
    EXPECT_TRUE(IsRagdolled(*first));
    EXPECT_EQ(counter->downs, 1);

    last->GetRagdollInfo(200, &head->transform(), Vec3(0, 1.7f, 0), head, Vec3(0, 0, 1));
    ASSERT_EQ(CinematicBullets().size(), 1u);
    Bullet* bullet = CinematicBullets().front();
    EXPECT_EQ(bullet->hitTransform.Get(), &head->gameObject());
    EXPECT_EQ(bullet->hitPoint, Vec3(0, 1.7f, 0));
    EXPECT_TRUE(mission->isActionCamera);
    EXPECT_TRUE(last->isDead);
    EXPECT_EQ(mission->kills, 2);
    // Death and fall are separate steps here: isDead and the kill count change with the hit, while
    // the ragdoll, its state and enemyDown wait for the bullet.
    EXPECT_FALSE(IsRagdolled(*last)) << "still standing until the bullet arrives";
    EXPECT_NE(last->active_State, enemyStates::ragdoll);
    EXPECT_EQ(counter->downs, 1);

    // 24.5 units at 25 units per second, then the body falls.
    double shotAt = Now(), fellAt = -1;
    // The wait is limited to three seconds. If the body never falls, fellAt stays -1 and the
    // timing check below fails instead of the loop running on.
    for (int i = 0; i < 64 * 3 && fellAt < 0; ++i) {
        Frames(1);
        if (IsRagdolled(*last)) fellAt = Now();
    }
    // 24.5 / 25 is 0.98 s, and two frames of 1/64 s allow about 0.03 s either way.
    EXPECT_NEAR(fellAt - shotAt, 24.5 / 25, 2 * kFrame);
    EXPECT_EQ(counter->downs, 2);
    // Half a second outlasts the quarter-second push, so the velocity is final when it is read.
    Run(0.5f);
    // Pushed by the whole shot direction on each frame of the quarter second while the
    // cinematic runs (0.25 for the cinematic and 0.75 as always).
    float frames = head->Velocity().z / 1.0f;
    // Each pushed frame adds one whole unit along z, so the speed equals the number of frames. The
    // fall does not start at an exact time as in the push test below, so 15 and 16 are both
    // accepted, but a fraction would mean a wrong share.
    EXPECT_GE(frames, 15 - kEps);
    EXPECT_LE(frames, 16 + kEps);
    EXPECT_NEAR(frames, std::round(frames), kEps);
}

// Only the kill that makes the count equal to the target gets the cinematic. The second kill makes
// it 2 against a target of 1, so there is still one bullet and the extra body falls, while the
// first stands waiting for its bullet.
TEST_F(Damage, AKillPastTheTargetFallsAtOnce) {
    MakeMission(1);
    MakeCinematic();
    EnemyBehaviour* first = MakeCharacter("First");
    EnemyBehaviour* extra = MakeCharacter("Extra");
    Frames(1);
    first->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    extra->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_EQ(CinematicBullets().size(), 1u);
    EXPECT_FALSE(IsRagdolled(*first));
    EXPECT_TRUE(IsRagdolled(*extra));
}

// With no controller to take the shot there is no bullet to wait for, so the fall must come with
// the hit itself.
TEST_F(Damage, WithoutMissionControllerTheLastKillFallsAtOnce) {
    EnemyBehaviour* e = MakeCharacter("E");
    Frames(1);
    e->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_TRUE(e->isDead);
    EXPECT_TRUE(IsRagdolled(*e));
}

TEST_F(Damage, KillingAFriendlyFailsTheMissionOnEveryHitAndNeverCountsAsAKill) {
    MakeMission(1);
    MakeCinematic();
    EventCounter* counter = world().CreateObject("Counter")->AddComponent<EventCounter>();
    EnemyBehaviour* innocent = MakeCharacter("Innocent");
    innocent->isFriendlyNow = true;
    innocent->Health = 50;
    Frames(1);
    // This leaves 50 - 20 = 30 health, so the first hit must not fail the mission; the next one of
    // 80 is fatal.
    innocent->GetRagdollInfo(20, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_EQ(FailureShown(), "") << "still alive";
    innocent->GetRagdollInfo(80, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    innocent->GetRagdollInfo(80, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_EQ(FailureShown(), "You Killed The Innocent");
    // A friendly is not marked dead even after a fatal hit. The second fatal hit is therefore
    // handled in full again, which gives two enemyDown events and two failures.
    EXPECT_FALSE(innocent->isDead);
    EXPECT_EQ(counter->deaths, 0);
    EXPECT_EQ(counter->downs, 2);
    EXPECT_EQ(mission->kills, 0);
    EXPECT_TRUE(CinematicBullets().empty());
    EXPECT_FALSE(mission->isActionCamera);
    EXPECT_TRUE(IsRagdolled(*innocent));
    // The failure routine reaches its panel 2.5 s after it starts, so three seconds let both of
    // them finish.
    Run(3);
    EXPECT_EQ(FailuresCompleted(), 2) << "one failure per fatal hit";
}

// The friendly is set to run on enemyDown and has a path leading 30 units away, so if one of the
// three events below woke it, its state or position would change.
TEST_F(Damage, FallenFriendlyStaysDownWhenOthersAreShot) {
    EnemyBehaviour* innocent = MakeCharacter("Innocent", Vec3(0, 0, 0));
    innocent->isFriendlyNow = true;
    innocent->runOnEnemyDown = true;
    innocent->waypoint_Movement = true;
    innocent->Health = 1;
    innocent->path = MakePath("Away", {Vec3(0, 0, 30)});
    Frames(1);
    innocent->GetRagdollInfo(5, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    Vec3 fellAt = innocent->transform().Position();
    EventHandler::SendEnemyDown();
    EventHandler::SendPlayerFireEvent();
    EventHandler::enemyDeath.Raise();
    Run(1);
    EXPECT_EQ(innocent->active_State, enemyStates::ragdoll);
    EXPECT_EQ(innocent->transform().Position(), fellAt);
}

TEST_F(Damage, FallPushesTheHitBodyPartAlongTheShotForAQuarterSecond) {
    EnemyBehaviour* e = MakeCharacter("E");
    Rigidbody* chest = MakeBodyPart(*e, "Chest");
    // The fall starts at exactly 1 s and the push ends at 1.25 s, which is 16 frames later:
    // isRagdoll is still true after 15 frames and false after the next one.
    Frames(64);  // one whole second in: the push ends at an exact time
    e->GetRagdollInfo(200, &chest->transform(), Vec3(0, 1, 0), chest, Vec3(1, 0, 0));
    EXPECT_TRUE(e->isRagdoll);
    Frames(15);
    EXPECT_TRUE(e->isRagdoll);
    Frames(1);
    EXPECT_FALSE(e->isRagdoll);
    Run(1);
    // The frame that ends the push adds nothing, so 15 frames count: 15 * 0.75 = 11.25. The body
    // part has no gravity, which keeps y at zero.
    EXPECT_NEAR(chest->Velocity().x, 15 * 0.75f, kEps) << "0.75 of the shot direction on each frame";
    EXPECT_NEAR(chest->Velocity().y, 0, kEps);
}

TEST_F(Damage, FallDropsTheWeaponsWhereTheyAreAndBleeds) {
    EnemyBehaviour* e = MakeRifleman("E", Vec3(5, 0, 5));
    GameObject* handGun = world().CreateObject("E/HandGun", &e->transform());
    handGun->transform().SetLocalPosition(Vec3(0.3f, 1, 0.2f));
    Rigidbody* handGunBody = handGun->AddComponent<Rigidbody>();
    handGunBody->isKinematic = true;
    handGunBody->mass = 2;
    e->handGun = handGun;
    e->isHandGunActive = true;
    GameObject* splash = world().CreateObject("Splash");
    GameObject* splatter = world().CreateObject("Splatter");
    // Both effects start hidden, so seeing them active later proves that the fall switched them
    // on.
    splash->SetActive(false);
    splatter->SetActive(false);
    splatter->transform().SetPosition(Vec3(0, 0.01f, 0));
    e->blood_Splash = splash;
    e->blood_Splatter = splatter;
    Rigidbody* chest = MakeBodyPart(*e, "Chest");
    chest->transform().SetLocalPosition(Vec3(0, 1.3f, 0));
    Frames(1);
    Vec3 gunAt = handGun->transform().Position();
    e->GetRagdollInfo(200, &chest->transform(), Vec3(5, 1.3f, 5.1f), chest, Vec3(0, 0, 1));

    // The weapons leave the character's hierarchy but keep their place in the world, which is why
    // the position is compared in world space with the one taken before the hit.
    EXPECT_EQ(handGun->transform().Parent(), nullptr);
    EXPECT_EQ(e->rifle->transform().Parent(), nullptr);
    EXPECT_NEAR(math::Distance(handGun->transform().Position(), gunAt), 0, kEps);
    EXPECT_FALSE(handGunBody->isKinematic);
    // With a mass of 2 the result is 2 * (1/64) / 2 = 1/64 unit per second along the character's
    // forward direction.
    Vec3 expected = 2 * kFrame * e->transform().Forward() / 2.0f;  // impulse over the mass
    EXPECT_NEAR(glm::length(handGunBody->Velocity() - expected), 0, kEps);
    EXPECT_TRUE(splash->ActiveSelf());
    EXPECT_EQ(splash->transform().Position(), Vec3(5, 1.3f, 5.1f));
    // The splash appears with the hit at the hit point, but the splatter comes later, within the
    // two seconds run below.
    EXPECT_FALSE(splatter->ActiveSelf());

    chest->transform().SetPosition(Vec3(6, 0.2f, 7));  // the body has slid meanwhile
    Run(2);
    EXPECT_TRUE(splatter->ActiveSelf());
    // The splatter takes x and z from where the body part lies when it appears, not from where it
    // was hit, and keeps its own height of 0.01.
    EXPECT_EQ(splatter->transform().Position(), Vec3(6, 0.01f, 7));
}

// A marker on a child object is hidden together with that object, which leaves the character
// itself visible.
TEST_F(Damage, FallHidesTheIndicatorMarker) {
    EnemyBehaviour* e = MakeCharacter("E");
    GameObject* marker = world().CreateObject("E/Marker", &e->transform());
    marker->AddComponent<vantage::OffscreenIndicator>();
    Frames(1);
    e->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_TRUE(e->gameObject().ActiveSelf());
}

// Here the marker shares its object with the character, so only the component may be switched off:
// deactivating the object would hide the fallen body too.
TEST_F(Damage, MarkerOnTheCharactersRootIsSwitchedOffWithoutHidingTheBody) {
    EnemyBehaviour* e = MakeCharacter("E");
    vantage::OffscreenIndicator* marker = e->gameObject().AddComponent<vantage::OffscreenIndicator>();
    Frames(1);
    e->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_FALSE(marker->Enabled());
    EXPECT_TRUE(e->gameObject().ActiveSelf());
}

// The rifle starts out not active in the hand, and the second kill happens after the first body
// has fallen. Neither may hide the dropped rifle or take the sniper out of the ragdoll state. The
// target of 5 keeps both kills clear of the cinematic.
TEST_F(Damage, DroppedWeaponsStayVisibleWhenLaterKillsHappen) {
    MakeMission(5);
    EnemyBehaviour* sniper = MakeRifleman("Sniper");
    sniper->isSniper = true;
    sniper->isRifleActive = false;
    sniper->active_State = enemyStates::rifleIdle;
    EnemyBehaviour* other = MakeCharacter("Other");
    Frames(1);
    sniper->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    other->GetRagdollInfo(200, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    EXPECT_TRUE(Shown(sniper->rifle));
    EXPECT_EQ(sniper->active_State, enemyStates::ragdoll);
}

}  // namespace
}  // namespace enemy_test
