// Hearing shots, alert, cover, firing back with magazine and reload, the counter-sniper's
// decisive shot, and the reactions to other characters dying and falling.
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"

#include "tests/sniper/enemy_fixture.h"
#include "tests/common/CaseName.h"

namespace enemy_test {
namespace {

using Combat = SniperFixture;

// Handlers run inside this call, so the tests check states straight after it without running a
// frame.
void PlayerFires() { EventHandler::SendPlayerFireEvent(); }

TEST_F(Combat, FirstShotHeardAlertsThenTheCharacterRunsItsPathTwoSecondsLater) {
    MakeMission();
    EnemyBehaviour* e = MakeCharacter("Guard");
    e->alertOnFire = true;
    e->active_State = enemyStates::talking;
    e->walk_Speed = 1;
    // A single point 20 units off: at speed 1 the character is still on its way when the test
    // ends.
    e->path = MakePath("Escape", {Vec3(0, 0, 20)});
    Frames(1);
    PlayerFires();
    EXPECT_EQ(e->active_State, enemyStates::alert);
    EXPECT_EQ(State(*e), "Look");
    EXPECT_FALSE(e->alertOnFire);
    // Clears "Look", so that the check after the delay sees "Run" on its own.
    ForgetTriggers(*e);
    // Stops two frames short of the two seconds, and the three frames further down go one past
    // them. The delay is thus pinned from both sides without depending on the exact frame.
    Run(2 - 2 * kFrame);
    EXPECT_FALSE(e->waypoint_Movement);
    EXPECT_EQ(e->transform().Position(), Vec3(0));
    Frames(3);
    EXPECT_EQ(State(*e), "Run");
    EXPECT_TRUE(e->waypoint_Movement);
    EXPECT_TRUE(e->isWalk);
    EXPECT_EQ(e->active_State, enemyStates::alert);  // runs while the state stays alert
    Run(1);
    EXPECT_GT(e->transform().Position().z, 0.9f);
}

// The first shot uses up alertOnFire. The triggers are cleared in between, so anything the second
// shot set would show.
TEST_F(Combat, OnlyTheFirstShotHeardAlerts) {
    EnemyBehaviour* e = MakeCharacter("Guard");
    e->alertOnFire = true;
    Frames(1);
    PlayerFires();
    ForgetTriggers(*e);
    Frames(1);
    PlayerFires();
    EXPECT_EQ(State(*e), kNoTrigger);
}

TEST_F(Combat, DeadCharactersHearNothing) {
    EnemyBehaviour* e = MakeCharacter("Guard");
    e->alertOnFire = true;
    Frames(1);
    // Set directly, not through a hit, so that no fall adds triggers of its own. alertOnFire
    // staying true shows that the shot was ignored before the flag was used up.
    e->isDead = true;
    ForgetTriggers(*e);
    PlayerFires();
    EXPECT_EQ(State(*e), kNoTrigger);
    EXPECT_TRUE(e->alertOnFire);
}

struct ShotHeardCase {
    const char* name;
    enemyStates initial;
    // Also copied into isFriendlyNow, so a row with true stands for a friendly character that
    // flees, not for an enemy with the flag set.
    bool runOnEnemyDown;
    enemyStates expected;
};

const ShotHeardCase kShotHeard[] = {
    {"path walker", enemyStates::idle, false, enemyStates::run},
    {"drunk walker keeps staggering", enemyStates::drunkWalk, false, enemyStates::drunkWalk},
    {"flees only when someone falls", enemyStates::idle, true, enemyStates::idle},
};

// All the characters share one world and hear the same single shot. They are stored in table
// order, so index i finds both the character and its row.
TEST_F(Combat, ShotHeardSendsPathWalkersRunning) {
    std::vector<EnemyBehaviour*> characters;
    for (const ShotHeardCase& c : kShotHeard) {
        EnemyBehaviour* e = MakeCharacter(c.name);
        e->active_State = c.initial;
        e->waypoint_Movement = true;
        e->runOnEnemyDown = c.runOnEnemyDown;
        e->isFriendlyNow = c.runOnEnemyDown;
        e->path = MakePath(std::string(c.name) + " path", {Vec3(0, 0, 50)});
        characters.push_back(e);
    }
    Frames(1);
    PlayerFires();
    for (size_t i = 0; i < std::size(kShotHeard); ++i) {
        SCOPED_TRACE(kShotHeard[i].name);
        EXPECT_EQ(characters[i]->active_State, kShotHeard[i].expected);
    }
}

TEST_F(Combat, ShooterHearingAShotStopsWalkingAimsAtThePlayerAndShoots) {
    MakeMission();
    EnemyBehaviour* e = MakeRifleman("Rifleman");
    e->isShooting = true;
    e->waypoint_Movement = true;
    e->path = MakePath("Path", {Vec3(0, 0, 50)});
    e->ammo_Cont = e->mag_Size = 5;
    e->fireRate = 0.5f;
    vantage::AimIK* solver = e->gameObject().AddComponent<vantage::AimIK>();
    vantage::AimController* aim = e->gameObject().AddComponent<vantage::AimController>();
    Frames(1);
    // Switched off after the first frame, so that finding them enabled later can only be the work
    // of the shot.
    solver->SetEnabled(false);
    aim->SetEnabled(false);
    PlayerFires();
    EXPECT_EQ(e->active_State, enemyStates::Shooting);
    EXPECT_FALSE(e->isWalk);
    EXPECT_TRUE(solver->Enabled());
    EXPECT_TRUE(aim->Enabled());
    EXPECT_EQ(parts::AimTarget(*aim), &player->transform());
    Vec3 at = e->transform().Position();
    Frames(1);
    EXPECT_EQ(BulletCount(), 1);
    // waypoint_Movement was set and the path leads 50 units away, so an unchanged position shows
    // that shooting overrides the walk.
    EXPECT_EQ(e->transform().Position(), at);
}

// Watches the rifleman frame by frame and notes when the bullet count rises and when "Reload"
// first appears. With 3 rounds at 0.5 s, the shots come at about 0, 0.5 and 1 s, the reload one
// frame later and the fourth shot some 2.5 s after that, at about 3.5 s.
TEST_F(Combat, RifleEnemyFiresItsMagazineAtFireRateReloadsAndFiresAgain) {
    MakeMission();
    EnemyBehaviour* e = MakeRifleman("Rifleman", Vec3(0, 0, 30));
    e->ammo_Cont = e->mag_Size = 3;
    e->fireRate = 0.5f;
    e->damage = 7;
    e->isShooting = true;
    e->active_State = enemyStates::Shooting;
    std::vector<double> shots;
    std::vector<int> ammoAfterShot;
    double reloadAt = -1;
    int lastCount = 0;
    // Four seconds of frames, enough for the fourth shot at about 3.5 s.
    for (int i = 0; i < 64 * 4; ++i) {
        Frames(1);
        int count = BulletCount();
        if (count > lastCount) {
            shots.push_back(Now());
            ammoAfterShot.push_back(e->ammo_Cont);
        }
        // Follows the count downwards too, so that after bullets have disappeared the next shot
        // still shows as a rise.
        lastCount = count;
        // Keeps the time of the first reload only; -1 means none has been seen yet.
        if (reloadAt < 0 && State(*e) == "Reload") reloadAt = Now();
    }
    // The checks below read shots[3] and the first four ammo values, so the test must stop here if
    // fewer came.
    ASSERT_GE(shots.size(), 4u);
    // "Past fireDelay": each shot comes on the first frame after fireRate has gone by.
    for (size_t i = 1; i < 3; ++i) {
        // A shot can fall up to one frame late but not early; the 1e-6 only absorbs rounding in
        // the times.
        EXPECT_GE(shots[i] - shots[i - 1], 0.5 - 1e-6);
        EXPECT_LE(shots[i] - shots[i - 1], 0.5 + kFrame + 1e-6);
    }
    EXPECT_NEAR(reloadAt - shots[2], kFrame, 1e-6) << "the empty magazine reloads on the next frame";
    EXPECT_GE(shots[3] - reloadAt, 2.5 - 1e-6);
    EXPECT_LE(shots[3] - reloadAt, 2.5 + 2 * kFrame + 1e-6);
    // The magazine of 3 counts down 2, 1, 0. The last 2 is a full magazine again, less the shot
    // just fired.
    EXPECT_EQ(std::vector<int>(ammoAfterShot.begin(), ammoAfterShot.begin() + 4), (std::vector<int>{2, 1, 0, 2}))
        << "the reload fills the magazine";
}

TEST_F(Combat, BulletLeavesTheMuzzleTowardsTheScatteredPlayerWithTheEnemysDamage) {
    MakeMission();
    EnemyBehaviour* e = MakeRifleman("Rifleman", Vec3(0, 0, 30));
    e->firePin->transform().SetPosition(Vec3(0.3f, 1.5f, 29));
    // More rounds than the 20 frames use up, so no reload interrupts the one bullet a frame.
    e->ammo_Cont = e->mag_Size = 30;
    e->fireRate = kFrame / 2;  // a bullet every frame
    e->damage = 12.5f;
    e->accuracy = 0.5f;
    e->isShooting = true;
    e->active_State = enemyStates::Shooting;
    Frames(1);
    ASSERT_EQ(BulletCount(), 1);
    // Read on the frame of the first shot, while the bullet is still exactly where it was made;
    // later frames would have moved it.
    EXPECT_EQ(world().FindObjectOfType<EnemyBullet>()->transform().Position(), Vec3(0.3f, 1.5f, 29))
        << "created at the muzzle";
    Frames(19);
    std::vector<EnemyBullet*> bullets = world().FindObjectsOfType<EnemyBullet>();
    ASSERT_EQ(bullets.size(), 20u);
    bool scattered = false;
    for (EnemyBullet* b : bullets) {
        EXPECT_EQ(b->damage_Count, 12.5f);
        EXPECT_TRUE(b->isMove);
        EXPECT_EQ(b->fire_Pin.Get(), e->firePin.Get());
        // accuracy is the largest miss on each axis, not a radius: with 0.5 the target may be off
        // by 0.5 in x, y and z at once.
        Vec3 off = b->target_Pos - player->transform().Position();
        EXPECT_LE(std::abs(off.x), 0.5f);
        EXPECT_LE(std::abs(off.y), 0.5f);
        EXPECT_LE(std::abs(off.z), 0.5f);
        // One bullet may happen to aim almost at the centre, so it is enough that any of the 20 is
        // off by more than 0.01.
        scattered = scattered || glm::length(off) > 0.01f;
    }
    EXPECT_TRUE(scattered);
}

// Adds real physics to the fixture, so that bullets strike colliders.
struct ReturnFire : SniperFixture {
    PhysicsSystem physics;
    ReturnFire() {
        runtime.AddSystem(&physics);
        RegisterPhysicsTypes();
    }
    ~ReturnFire() override {
        // physics is a member of this struct and is destroyed before the base fixture is. The
        // world is emptied while the system still exists, and the system is then taken out of the
        // runtime, which would otherwise keep a pointer to a dead object.
        world().Clear();
        runtime.RemoveSystem(&physics);
    }
};

struct HitCounter {
    int hits = 0;
    // Takes the float that playerHit passes to its subscribers but ignores it, because the test
    // counts hits and not damage.
    void Count(float) { ++hits; }
};

// The bullet leaves from inside the rifle's own collider: neither the rifle nor the shooter's body
// may swallow it, so a burst at accuracy 0 lands every bullet.
TEST_F(ReturnFire, EveryBulletOfAPerfectBurstReachesThePlayerPastTheShootersOwnColliders) {
    // A bullet with a trigger collider and a kinematic body, so that physics can report what it
    // touches. The stream is a temporary, so the file is written and closed by the end of this
    // statement, before the template is first loaded.
    std::ofstream(assets / "templates" / "SolidEnemyBullet.json") << R"({"root": {"name": "EnemyBullet",
        "components": [{"type": "EnemyBullet"}, {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
                       {"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 0.05}}]}})";
    Templates::ClearCache();
    MakeMission(10, Vec3(0, 1.5f, 20));
    player->gameObject().SetLayer(FirstPersonPlayer::kPlayerLayer);
    CapsuleCollider* body = player->gameObject().AddComponent<CapsuleCollider>();
    body->radius = 0.4f;
    body->height = 2;
    EnemyBehaviour* e = MakeRifleman("Rifleman", Vec3(0, 0, 0));
    e->gameObject().AddComponent<CapsuleCollider>()->height = 2;
    e->rifle->transform().SetLocalPosition(Vec3(0, 1.5f, 0.3f));
    BoxCollider* rifleBox = e->rifle->AddComponent<BoxCollider>();
    // The box reaches 0.6 forward of the rifle's centre and the fire pin is set at 0.5, so each
    // bullet starts inside it.
    rifleBox->size = Vec3(0.1f, 0.1f, 1.2f);
    e->firePin->transform().SetLocalPosition(Vec3(0, 0, 0.5f));
    e->bullet_Prefab = TemplateRef{"SolidEnemyBullet"};
    e->ammo_Cont = e->mag_Size = 3;
    // The three shots are over after about 0.4 s, which leaves the last one a good second to cover
    // the 20 units. The reload takes longer than the rest of the run, so no fourth bullet can blur
    // the count.
    e->fireRate = 0.2f;
    e->accuracy = 0;
    e->isShooting = true;
    e->active_State = enemyStates::Shooting;
    HitCounter counter;
    EventHandler::playerHit.Subscribe(&counter, &HitCounter::Count);
    Run(1.5f);
    // The event is shared and outlives this test, while counter is a local; left subscribed, the
    // next raise would call into a dead object.
    EventHandler::playerHit.Unsubscribe(&counter, &HitCounter::Count);
    EXPECT_EQ(counter.hits, 3);
}

TEST_F(Combat, MuzzleFlashShowsOnAShotFrameAndHidesWhileWaiting) {
    MakeMission();
    EnemyBehaviour* e = MakeRifleman("Rifleman");
    e->ammo_Cont = e->mag_Size = 3;
    e->fireRate = 0.5f;
    e->isShooting = true;
    e->active_State = enemyStates::Shooting;
    Frames(1);
    EXPECT_TRUE(Shown(e->muzzleFlash));
    // With fireRate at 0.5 the next shot is many frames away, so the second frame is already a
    // waiting one.
    Frames(1);
    EXPECT_FALSE(Shown(e->muzzleFlash));
}

TEST_F(Combat, EnemyStopsFiringAndLooksAroundOnceThePlayerIsDead) {
    MakeMission();
    EnemyBehaviour* e = MakeRifleman("Rifleman");
    // At 0.1 s a shot, half a second uses only a handful of the 30 rounds, so the later silence
    // cannot be a reload.
    e->ammo_Cont = e->mag_Size = 30;
    e->fireRate = 0.1f;
    e->isShooting = true;
    e->active_State = enemyStates::Shooting;
    Run(0.5f);
    int fired = BulletCount();
    EXPECT_GT(fired, 0);
    player->hitPoints = 0;
    Frames(1);
    EXPECT_FALSE(e->isShooting);
    EXPECT_EQ(e->active_State, enemyStates::idle_LookAround);
    Run(1);
    EXPECT_EQ(BulletCount(), fired);
}

// MakeMission is left out on purpose. The ammo still being 3 shows that no shot was taken at all,
// rather than one taken without a bullet appearing.
TEST_F(Combat, WithoutMissionControllerNobodyFires) {
    EnemyBehaviour* e = MakeRifleman("Rifleman");
    e->ammo_Cont = e->mag_Size = 3;
    e->isShooting = true;
    e->active_State = enemyStates::Shooting;
    Run(1);
    EXPECT_EQ(BulletCount(), 0);
    EXPECT_EQ(e->ammo_Cont, 3);
}

struct SniperCase {
    const char* name;
    bool takeAimShot;
    float playerHitPointsAfter;
    // GoogleTest finds this friend through the parameter's type and prints the case's name in
    // place of the raw bytes of the struct.
    friend void PrintTo(const SniperCase& c, std::ostream* os) { *os << c.name; }
};

const SniperCase kSnipers[] = {
    {"aim shot kills the player", true, 0},
    {"plain counter-sniper", false, 100},
};

struct CounterSniper : SniperFixture, ::testing::WithParamInterface<SniperCase> {};

// Times two stages: from the first frame to AimShoot, which must take timeToFire, 4 s, and from
// there to the failure, 1 s. Both cases fail the mission alike; only the one with takeAimShot also
// takes the player's hit points to 0.
TEST_P(CounterSniper, AimsAfterItsCountdownAndFailsTheMissionASecondLater) {
    const SniperCase& c = GetParam();
    MakeMission();
    // Set so that the check further down can show the shot throwing the player out of the zoom.
    player->zoomed = true;
    EnemyBehaviour* e = MakeRifleman("Sniper");
    e->isSniper = true;
    e->takeAimShot = c.takeAimShot;
    e->timeToFire = 4;
    e->active_State = enemyStates::run;
    e->waypoint_Movement = true;  // no path: at its firing position at once
    Frames(1);
    double countdownFrom = Now();
    EXPECT_EQ(e->active_State, enemyStates::Aim);
    EXPECT_TRUE(e->isTimerActivity);
    double aimShootAt = -1, failedAt = -1;
    // Ends at the failure, or after 7 s if it never comes. The two stages add up to 5 s, and a
    // stage that was not seen keeps its -1 and fails the comparison below.
    for (int i = 0; i < 64 * 7 && failedAt < 0; ++i) {
        Frames(1);
        if (aimShootAt < 0 && e->active_State == enemyStates::AimShoot) aimShootAt = Now();
        if (!FailureShown().empty()) failedAt = Now();
    }
    EXPECT_NEAR(aimShootAt - countdownFrom, 4, 2 * kFrame);
    EXPECT_NEAR(failedAt - aimShootAt, 1, 2 * kFrame);
    EXPECT_EQ(FailureShown(), "Mission Failed");
    EXPECT_EQ(player->hitPoints, c.playerHitPointsAfter);
    Vec3 from(0);
    EXPECT_TRUE(player->LastHitFrom(from)) << "the shot shows where it came from";
    EXPECT_LT(glm::distance(from, e->transform().Position()), 0.01f);
    EXPECT_EQ(player->ShotsAt(), c.takeAimShot ? 0 : 1) << "a harmless shot is noted as one";
    EXPECT_FALSE(player->zoomed);
    EXPECT_FALSE(e->isShooting);
    EXPECT_FALSE(e->shoot);
    EXPECT_EQ(BulletCount(), 0) << "the counter-sniper's shot is no bullet";
    // Three more seconds, in which a sniper that went on aiming would have time to bring about a
    // second failure.
    Run(3);
    EXPECT_EQ(FailuresCompleted(), 1) << "one decisive shot";
}

INSTANTIATE_TEST_SUITE_P(Cases, CounterSniper, ::testing::ValuesIn(kSnipers),
                         vantage::test::CaseName());

TEST_F(Combat, KilledCounterSniperDoesNotShootFromTheGround) {
    MakeMission();
    EnemyBehaviour* e = MakeRifleman("Sniper");
    e->isSniper = true;
    e->takeAimShot = true;
    e->Health = 10;
    e->active_State = enemyStates::AimShoot;  // the second's aim has begun
    Frames(1);
    // 50 damage against a Health of 10 kills within the second between aiming and the decisive
    // shot. The two seconds that follow run well past the moment the shot was due, and takeAimShot
    // would have cost the player all 100 points.
    e->GetRagdollInfo(50, nullptr, Vec3(0), nullptr, Vec3(0, 0, 1));
    Run(2);
    EXPECT_EQ(FailureShown(), "");
    EXPECT_EQ(player->hitPoints, 100);
}

TEST_F(Combat, EveryKillSendsTheCounterSnipersAlongTheirPaths) {
    MakeMission();
    EnemyBehaviour* sniper = MakeCharacter("Sniper");
    sniper->isSniper = true;
    sniper->path = MakePath("ToPosition", {Vec3(0, 0, 30)});
    EnemyBehaviour* other = MakeCharacter("Other");
    Frames(1);
    // Raised directly, without a victim, so only the event itself can set the sniper running. The
    // other character hears it too and must stay idle.
    EventHandler::enemyDeath.Raise();
    EXPECT_EQ(sniper->active_State, enemyStates::run);
    EXPECT_TRUE(sniper->waypoint_Movement);
    EXPECT_EQ(other->active_State, enemyStates::idle);
    Run(1);
    EXPECT_GT(sniper->transform().Position().z, 0.5f);
}

// Fleeing takes both flags: calm is friendly without runOnEnemyDown, enemy has runOnEnemyDown
// without being friendly, and neither of them moves.
TEST_F(Combat, FriendlyCharactersThatFleeRunWhenSomeoneFalls) {
    EnemyBehaviour* fleeing = MakeCharacter("Fleeing");
    fleeing->isFriendlyNow = true;
    fleeing->runOnEnemyDown = true;
    fleeing->path = MakePath("Away", {Vec3(0, 0, 30)});
    EnemyBehaviour* calm = MakeCharacter("Calm");
    calm->isFriendlyNow = true;
    EnemyBehaviour* enemy = MakeCharacter("Enemy");
    enemy->runOnEnemyDown = true;
    Frames(1);
    EventHandler::SendEnemyDown();
    EXPECT_EQ(fleeing->active_State, enemyStates::run);
    EXPECT_TRUE(fleeing->waypoint_Movement);
    EXPECT_EQ(calm->active_State, enemyStates::idle);
    EXPECT_EQ(enemy->active_State, enemyStates::idle);
}

struct CoverCase {
    const char* name;
    std::vector<bool> occupied;  // the scene's cover points, in order
    int expected;                // index reserved, -1 for none
    friend void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }
};

// Only the first three points count, and there must be at least three: the free fourth point is
// passed over, and two free points give no cover at all.
const CoverCase kCover[] = {
    {"only free one of the first three", {true, false, true}, 1},
    {"all first three taken, a fourth free", {true, true, true, false}, -1},
    {"fewer than three points", {false, false}, -1},
    {"no points", {}, -1},
};

struct CoverReservation : SniperFixture, ::testing::WithParamInterface<CoverCase> {};

// Checks the reservation from both sides, the character's cover_Target and the point's isOccupied.
// Without a reservation, each point must keep the flag it started with.
TEST_P(CoverReservation, AlertedCharacterReservesAFreeCoverPointAmongTheFirstThree) {
    const CoverCase& c = GetParam();
    std::vector<CoverPoint*> points;
    for (size_t i = 0; i < c.occupied.size(); ++i)
        points.push_back(MakeCoverPoint("Cover" + std::to_string(i), c.occupied[i]));
    EnemyBehaviour* e = MakeCharacter("Guard");
    e->alertOnFire = true;
    e->isGetCover = true;
    Frames(1);
    PlayerFires();
    if (c.expected < 0) {
        EXPECT_FALSE(e->cover_Target);
        for (size_t i = 0; i < points.size(); ++i) EXPECT_EQ(points[i]->isOccupied, c.occupied[i]);
    } else {
        // The target is the point's cover_Position object, not the point itself.
        EXPECT_EQ(e->cover_Target, points[size_t(c.expected)]->cover_Position);
        EXPECT_TRUE(points[size_t(c.expected)]->isOccupied);
    }
    EXPECT_EQ(e->transform().Position(), Vec3(0)) << "the reservation does not move the character";
}

INSTANTIATE_TEST_SUITE_P(Cases, CoverReservation, ::testing::ValuesIn(kCover),
                         vantage::test::CaseName());

// All four hear the same shot, so each reservation must be visible to the next guard within that
// one raise. The guard left without cover is the last one created, which relies on the guards
// hearing the shot in the order they were made.
TEST_F(Combat, ThreeAlertedCharactersTakeTheThreeCoverPointsAndAFourthNone) {
    std::vector<CoverPoint*> points;
    for (int i = 0; i < 3; ++i) points.push_back(MakeCoverPoint("Cover" + std::to_string(i)));
    std::vector<EnemyBehaviour*> guards;
    for (int i = 0; i < 4; ++i) {
        EnemyBehaviour* e = MakeCharacter("Guard" + std::to_string(i));
        e->alertOnFire = true;
        e->isGetCover = true;
        guards.push_back(e);
    }
    Frames(1);
    PlayerFires();
    std::set<GameObject*> taken;
    for (int i = 0; i < 3; ++i) taken.insert(guards[size_t(i)]->cover_Target.Get());
    // Three different objects in the set mean that no point was given out twice; guards without a
    // target would fall together into a single null entry.
    EXPECT_EQ(taken.size(), 3u);
    EXPECT_FALSE(guards[3]->cover_Target);
    for (CoverPoint* p : points) EXPECT_TRUE(p->isOccupied);
}

}  // namespace
}  // namespace enemy_test
