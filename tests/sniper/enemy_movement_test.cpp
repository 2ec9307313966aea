// Walking waypoint paths (and what the end of a path does), patrolling and looking around.
#include "tests/sniper/enemy_fixture.h"

namespace enemy_test {
namespace {

using Movement = SniperFixture;

constexpr float kNear = 1e-3f;

TEST_F(Movement, PathWalkerMovesWalkSpeedTimesFrameTimeTowardsItsWaypoint) {
    EnemyBehaviour* e = MakeCharacter("Walker");
    e->walk_Speed = 2;
    e->active_State = enemyStates::run;
    e->waypoint_Movement = true;
    e->path = MakePath("Path", {Vec3(0, 0, 10)});
    // A single long frame makes the step easy to check: 2 units per second * 0.1 s = 0.2 units
    // along z.
    runtime.Frame(0.1f);
    EXPECT_NEAR(e->transform().Position().z, 0.2f, kNear);
    EXPECT_NEAR(e->transform().Position().x, 0, kNear);
    // It faces the waypoint it walks to.
    EXPECT_NEAR(math::Angle(e->transform().Forward(), Vec3(0, 0, 1)), 0, 0.1f);
}

TEST_F(Movement, WaypointsArePassedWithinAQuarterUnitThenTheNextIsApproached) {
    EnemyBehaviour* e = MakeCharacter("Walker");
    e->walk_Speed = 4;
    e->active_State = enemyStates::run;
    e->waypoint_Movement = true;
    e->isFriendlyNow = true;
    e->isMirrorAnimation = true;  // stops at the end instead of walking again
    e->path = MakePath("Path", {Vec3(0, 0, 2), Vec3(2, 0, 2)});
    Run(0.5f);  // 2 units: on the first waypoint
    // pathCounter is the index of the waypoint being approached. It becomes 1 once the first is
    // passed and ends at 2, the number of waypoints, when none is left.
    EXPECT_EQ(e->pathCounter, 1);
    Run(1);
    EXPECT_EQ(e->pathCounter, 2);
    EXPECT_NEAR(math::Distance(e->transform().Position(), Vec3(2, 0, 2)), 0, 0.25f);
}

// The first character has 1 unit to walk and fails the mission within half a second. The second
// has 5 units at speed 5, so it arrives after about a second, when the mission has already failed.
TEST_F(Movement, EscapeAtThePathEndFailsTheMissionOnceAndLaterEscapeesOnlyStand) {
    MakeMission();
    EnemyBehaviour* first = MakeCharacter("First");
    EnemyBehaviour* second = MakeCharacter("Second");
    for (EnemyBehaviour* e : {first, second}) {
        e->walk_Speed = 5;
        e->active_State = enemyStates::run;
        e->waypoint_Movement = true;
    }
    first->path = MakePath("Short", {Vec3(0, 0, 1)});
    second->path = MakePath("Long", {Vec3(0, 0, 5)});
    Run(0.5f);
    EXPECT_EQ(first->active_State, enemyStates::rifleIdle);
    EXPECT_FALSE(first->waypoint_Movement);
    EXPECT_EQ(FailureShown(), "Mission Failed");
    EXPECT_TRUE(mission->isGameFailed);
    // Three more seconds bring the second character to its end and let the failure routine of the
    // first reach its panel, 2.5 s after it started. One completed failure shows that the second
    // arrival added none.
    Run(3);
    EXPECT_EQ(second->active_State, enemyStates::rifleIdle);
    EXPECT_EQ(State(*second), "RifleIdle");
    EXPECT_EQ(FailuresCompleted(), 1);
}

// The flags choose the kind of character. fails tells whether its arrival fails the mission,
// walksAgain whether it is still following the path afterwards.
struct PathEndCase {
    const char* name;
    bool friendly, mirror, sniper, getPosition, aimShot;
    enemyStates expected;
    bool fails;
    bool walksAgain;
};

// The order matters: the checks at the end of the test below pick the shooter and the
// counter-sniper by their indices, 2 and 3.
const PathEndCase kPathEnds[] = {
    {"escapee", false, false, false, false, false, enemyStates::rifleIdle, true, false},
    {"takeAimShot escapee", false, false, false, false, true, enemyStates::rifleIdle, false, false},
    {"getThePositon shooter", false, false, false, true, false, enemyStates::Shooting, false, false},
    {"counter-sniper", false, false, true, false, false, enemyStates::Aim, false, false},
    {"friendly, mirrored", true, true, false, false, false, enemyStates::listen, false, false},
    {"friendly, looping", true, false, false, false, false, enemyStates::run, false, true},
};

TEST_F(Movement, PathEndByKindOfCharacter) {
    MakeMission();
    std::vector<EnemyBehaviour*> characters;
    for (const PathEndCase& c : kPathEnds) {
        EnemyBehaviour* e = MakeCharacter(c.name);
        e->walk_Speed = 10;
        e->active_State = enemyStates::run;
        e->waypoint_Movement = true;
        e->isFriendlyNow = c.friendly;
        e->isMirrorAnimation = c.mirror;
        e->isSniper = c.sniper;
        e->getThePositon = c.getPosition;
        e->takeAimShot = c.aimShot;
        e->timeToFire = 100;  // the sniper's countdown stays running for this test
        // An empty magazine would send the shooter into Reload, so it gets enough rounds to still
        // be in Shooting at the end.
        e->ammo_Cont = e->mag_Size = 50;
        e->fireRate = 100;
        e->path = MakePath(std::string(c.name) + " path", {Vec3(0, 0, 1)});
        characters.push_back(e);
    }
    // At 10 units per second each character covers its single unit in about 0.1 s. The rest of the
    // time lets the 2.5 s failure routine finish, so that completed failures can be counted.
    Run(3);
    int failing = 0;
    for (size_t i = 0; i < std::size(kPathEnds); ++i) {
        const PathEndCase& c = kPathEnds[i];
        EnemyBehaviour& e = *characters[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(e.active_State, c.expected);
        EXPECT_EQ(e.waypoint_Movement, c.walksAgain);
        failing += c.fails;
    }
    // Only the plain escapee is marked as failing, so exactly one failure is expected from the six
    // characters.
    EXPECT_EQ(FailuresCompleted(), failing);
    EXPECT_EQ(FailureShown(), "Mission Failed");

    EnemyBehaviour& shooter = *characters[2];
    EXPECT_TRUE(shooter.isShooting);
    EXPECT_TRUE(shooter.shoot);
    EnemyBehaviour& sniper = *characters[3];
    EXPECT_TRUE(sniper.isTimerActivity);
    EXPECT_EQ(State(sniper), "Aim");
}

// The walker goes back and forth between two points 4 units apart, about one second each way at
// speed 4, so 20 seconds leave ample room for the three returns required.
TEST_F(Movement, LoopingFriendlyWalksItsPathForever) {
    MakeMission();
    EnemyBehaviour* e = MakeCharacter("Friend");
    e->isFriendlyNow = true;
    e->walk_Speed = 4;
    e->active_State = enemyStates::walk_Texting;
    e->waypoint_Movement = true;
    e->path = MakePath("Loop", {Vec3(0, 0, 4), Vec3(4, 0, 4)});
    int returnsToStart = 0;
    bool wasAway = false;
    for (int i = 0; i < 64 * 20; ++i) {
        Frames(1);
        float toFirst = math::Distance(e->transform().Position(), Vec3(0, 0, 4));
        // An arrival within 0.25 counts only after the walker has been more than 1 unit away, so
        // the frames spent near the waypoint count once. The start is 4 units away, so the first
        // arrival counts too.
        if (toFirst > 1) wasAway = true;
        if (wasAway && toFirst < 0.25f) {
            ++returnsToStart;
            wasAway = false;
        }
    }
    EXPECT_GE(returnsToStart, 3);
    EXPECT_TRUE(e->waypoint_Movement);
    EXPECT_EQ(FailureShown(), "");
}

// The position is compared exactly after two more seconds, so even a small drift in the listen
// state would show.
TEST_F(Movement, MirroredFriendlyStopsAndListensAtItsPathEnd) {
    EnemyBehaviour* e = MakeCharacter("Friend");
    e->isFriendlyNow = true;
    e->isMirrorAnimation = true;
    e->walk_Speed = 4;
    e->active_State = enemyStates::run;
    e->waypoint_Movement = true;
    e->path = MakePath("Path", {Vec3(0, 0, 2)});
    Run(1);
    EXPECT_EQ(e->active_State, enemyStates::listen);
    Vec3 stopped = e->transform().Position();
    Run(2);
    EXPECT_EQ(e->transform().Position(), stopped);
}

// A missing path is treated like one already walked to its end: a single frame is enough for the
// character to stand and the mission to fail.
TEST_F(Movement, WaypointMovementWithoutPathEndsAtOnce) {
    MakeMission();
    EnemyBehaviour* e = MakeCharacter("Lost");
    e->active_State = enemyStates::run;
    e->waypoint_Movement = true;
    Frames(1);
    EXPECT_EQ(e->active_State, enemyStates::rifleIdle);
    EXPECT_EQ(FailureShown(), "Mission Failed");
}

// The waypoint is only 0.1 away, inside the 0.25 passing distance from the start. The change to
// rifleIdle must not depend on there being a controller to report the escape to.
TEST_F(Movement, PathEndWithoutMissionControllerOnlyStands) {
    EnemyBehaviour* e = MakeCharacter("Escapee");
    e->active_State = enemyStates::run;
    e->waypoint_Movement = true;
    e->path = MakePath("Path", {Vec3(0, 0, 0.1f)});
    Run(0.5f);
    EXPECT_EQ(e->active_State, enemyStates::rifleIdle);
}

// waypoint_Movement and a path are both set, so it is the walk_Call state itself that keeps the
// character in place.
TEST_F(Movement, WalkCallPlaysItsAnimationWithoutMoving) {
    EnemyBehaviour* e = MakeCharacter("Caller", Vec3(1, 0, 1));
    e->active_State = enemyStates::walk_Call;
    e->waypoint_Movement = true;
    e->path = MakePath("Path", {Vec3(1, 0, 10)});
    Run(1);
    EXPECT_EQ(State(*e), "walk_Call");
    EXPECT_EQ(e->transform().Position(), Vec3(1, 0, 1));
}

TEST_F(Movement, WaypointWhoseObjectIsGoneCountsAsPassed) {
    EnemyBehaviour* e = MakeCharacter("Walker");
    e->isFriendlyNow = true;
    e->isMirrorAnimation = true;
    e->walk_Speed = 4;
    e->active_State = enemyStates::run;
    e->waypoint_Movement = true;
    e->path = MakePath("Path", {Vec3(0, 0, 50), Vec3(0, 0, 1)});
    // Destroyed before the first frame, so the path holds an empty entry from the start. Heading
    // for the lost point would carry the walker to about z = 4 within the second; skipping it ends
    // the path near z = 1.
    world().DestroyImmediate(e->path->wayPoints[0].Get());
    Run(1);
    EXPECT_EQ(e->active_State, enemyStates::listen);
    EXPECT_NEAR(e->transform().Position().z, 1, 0.25f);
}

// With an area of 0 the target is the starting point, so each walk is over as soon as it begins
// and only the look-around takes time.
TEST_F(Movement, PatrolWithNoAreaLooksAroundForThreeSecondsAndRepeats) {
    EnemyBehaviour* e = MakeCharacter("Guard", Vec3(2, 0, 3));
    e->random_Movement = true;
    e->patrolArea = 0;
    e->active_State = enemyStates::walk;
    Frames(1);
    EXPECT_EQ(e->active_State, enemyStates::LookAround);
    EXPECT_FALSE(e->isWalk);
    EXPECT_EQ(State(*e), "Look");
    // Clearing the animator state makes a second Look trigger visible; otherwise it could not be
    // told from the first one.
    ForgetTriggers(*e);
    // Stops just short of the three seconds, where nothing new may have been triggered yet. The
    // three frames after it cross the limit.
    Run(3 - 2 * kFrame);
    EXPECT_EQ(State(*e), kNoTrigger);
    EXPECT_EQ(e->active_State, enemyStates::LookAround);
    Frames(3);
    // The look-around ended: walk again, reach the (same) target at once, look around again.
    EXPECT_EQ(State(*e), "Look");
    EXPECT_FALSE(e->isWalk);
    EXPECT_EQ(e->transform().Position(), Vec3(2, 0, 3));
}

// An area of 3 around (10, 1, 10) allows x and z from 7 to 13. Targets are random, so several
// rounds are sampled, and the height must equal that of the start exactly.
TEST_F(Movement, PatrolTargetsStayInTheSquareAroundTheStartAtItsHeight) {
    EnemyBehaviour* e = MakeCharacter("Guard", Vec3(10, 1, 10));
    e->random_Movement = true;
    e->patrolArea = 3;
    e->walk_Speed = 2;
    e->active_State = enemyStates::walk;
    Frames(1);
    for (int round = 0; round < 10; ++round) {
        Vec3 t = e->targetPositon;
        EXPECT_LE(std::abs(t.x - 10), 3.0f);
        EXPECT_LE(std::abs(t.z - 10), 3.0f);
        EXPECT_EQ(t.y, 1.0f);
        Run(8);  // at most 4.3 units away at 2 units per second, then 3 s looking around
    }
}

TEST_F(Movement, PatrolMovesAtWalkSpeedAndTurnsTowardsItsTarget) {
    EnemyBehaviour* e = MakeCharacter("Guard");
    e->random_Movement = true;
    e->patrolArea = 5;
    e->walk_Speed = 2;
    e->active_State = enemyStates::walk;
    Frames(1);
    // Read after the first frame, since the target is chosen once the character is running.
    Vec3 target = e->targetPositon;
    Vec3 before = e->transform().Position();
    Run(1);  // a second into the scene the turn limit is 2 degrees per frame and grows
    Vec3 after = e->transform().Position();
    float moved = math::Distance(before, after);
    // The target is random and may be close. A guard that arrives early stops to look around and
    // covers less than 2 units, so the speed is checked only when the target was more than 2.1
    // away.
    if (math::Distance(before, target) > 2.1f) {
        EXPECT_NEAR(moved, 2, 0.05f);
    }
    Run(1);
    Vec3 flat = target - e->transform().Position();
    // Only the heading matters, so the height difference is removed before the angle is measured.
    flat.y = 0;
    // Close to the target the remaining direction is too short to be a useful heading, so the
    // one-degree check is skipped there.
    if (glm::length(flat) > 0.5f) {
        EXPECT_LT(math::Angle(e->transform().Forward(), flat), 1.0f);
    }
}

}  // namespace
}  // namespace enemy_test
