// The enemy's states: entry actions (trigger and visible weapons) and the trigger names the
// animation clips must know.
#include <algorithm>
#include <set>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "game/sniper/AnimationTriggers.h"
#include "tests/sniper/enemy_fixture.h"

namespace enemy_test {
namespace {

// One row holds what entering a state must leave behind. The start test checks all columns after
// the first frame, the bare-character test uses only the state, and the trigger-name test gathers
// the trigger column into a set. A row changed for one test therefore changes the others too.
struct EntryCase {
    enemyStates state;
    const char* trigger;  // nullptr: none
    // Both weapon columns give visibility after entry. Since both weapons start shown, true does
    // not tell whether the state showed the weapon or left it alone.
    bool handGunShown;    // with both weapons shown before and neither kept visible
    bool rifleShown;
    // Compared for equality, so false demands that the flag stays clear. The name of a state does
    // not settle it: walk_Texting sets isWalk and walk_Call does not.
    bool walks;  // sets isWalk
};

// Rows stand in the numeric order of the enum, row i for the state numbered i, and a test below
// checks this. There are 27 rows, 26 with a trigger, but only 25 distinct names, because alert and
// LookAround share "Look".
const EntryCase kEntries[] = {
    {enemyStates::Aim, "Aim", false, false, false},
    {enemyStates::Cover, "Cover", true, true, false},
    {enemyStates::drunkWalk, "drunkWalk", false, false, true},
    {enemyStates::pistol_Idle, "pistolIdle", true, false, false},
    {enemyStates::idle, "Idle", false, false, false},
    {enemyStates::idle_LookAround, "Idle_LookAround", false, false, false},
    {enemyStates::walk, "walk", false, false, true},
    {enemyStates::run, "Run", false, false, true},
    {enemyStates::rifleIdle, "RifleIdle", false, true, false},
    {enemyStates::Shooting, "ShootingRifle", false, false, false},
    {enemyStates::Reload, "Reload", true, true, false},
    {enemyStates::alert, "Look", true, true, false},
    {enemyStates::listen, "Listen", false, false, false},
    {enemyStates::LookAround, "Look", true, true, false},
    {enemyStates::TakeHostage, "Hostage", true, false, false},
    {enemyStates::ragdoll, nullptr, true, true, false},
    {enemyStates::Scared, "Scared", false, false, false},
    {enemyStates::talking, "Talking", false, false, false},
    {enemyStates::Open_Car, "Open Car", false, false, false},
    {enemyStates::mobile_Call, "Mobile Call", false, false, false},
    {enemyStates::yell, "Yell", false, false, false},
    {enemyStates::walk_Call, "walk_Call", false, false, false},
    {enemyStates::walk_Texting, "walk_Text", false, false, true},
    {enemyStates::AimShoot, "AimShoot", true, true, false},
    {enemyStates::kneeIdle, "kneeIdle", true, true, false},
    {enemyStates::standPose, "StandPose", false, false, false},
    {enemyStates::BombPlant, "BombPlant", false, false, false},
};

struct EnemyStates : SniperFixture {
    // Both weapons become children of the character and are visible when created, which the shown
    // columns of the table rely on.
    EnemyBehaviour* ArmedCharacter(const std::string& name, enemyStates state) {
        EnemyBehaviour* e = MakeCharacter(name);
        e->handGun = world().CreateObject(name + "/HandGun", &e->transform());
        e->rifle = world().CreateObject(name + "/Rifle", &e->transform());
        // Writing the field performs no entry. The state is entered by Start in the first frame,
        // so it has to be set before any frame runs.
        e->active_State = state;
        return e;
    }
};

// Scene files write a state as a bare number, for example 14 for TakeHostage, so moving an
// enumerator would silently change existing scenes. The literal numbers pin fixed points: the loop
// at the end alone would still pass if enum and table were reordered together.
TEST_F(EnemyStates, NumbersAreTheOnesStoredInScenes) {
    EXPECT_EQ(int(enemyStates::Aim), 0);
    EXPECT_EQ(int(enemyStates::Shooting), 9);
    EXPECT_EQ(int(enemyStates::ragdoll), 15);
    EXPECT_EQ(int(enemyStates::AimShoot), 23);
    EXPECT_EQ(int(enemyStates::BombPlant), 26);
    // The last state is 26, so 27 rows are needed, and a newly added state fails here until it has
    // a row.
    ASSERT_EQ(std::size(kEntries), size_t(kEnemyStateCount));
    for (size_t i = 0; i < std::size(kEntries); ++i) EXPECT_EQ(int(kEntries[i].state), int(i));
}

// All 27 characters live in one world and start in the same frame, so this also shows that one
// character's entry does not disturb another's.
TEST_F(EnemyStates, StartEntersTheEditorStateWithItsTriggerAndWeapons) {
    MakeMission();
    std::vector<EnemyBehaviour*> characters;
    for (const EntryCase& c : kEntries)
        characters.push_back(ArmedCharacter("E" + std::to_string(int(c.state)), c.state));
    Frames(1);
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        const EntryCase& c = kEntries[i];
        EnemyBehaviour& e = *characters[i];
        SCOPED_TRACE("state " + std::to_string(int(c.state)));
        // The ragdoll row has a null trigger, which is replaced by kNoTrigger: the row then checks
        // that nothing was triggered, and no null pointer reaches the comparison.
        EXPECT_EQ(State(e), c.trigger ? c.trigger : kNoTrigger);
        EXPECT_EQ(Shown(e.handGun), c.handGunShown);
        EXPECT_EQ(Shown(e.rifle), c.rifleShown);
        EXPECT_EQ(e.isWalk, c.walks);
        // The first frame must not already move the character on to another state.
        EXPECT_EQ(e.active_State, c.state);
    }
}

// The plain character is the control. It enters the same idle state, whose row hides both weapons,
// so the test cannot pass merely because idle stopped hiding them.
TEST_F(EnemyStates, WeaponsMarkedActiveStayVisibleWhereOthersHide) {
    EnemyBehaviour* e = ArmedCharacter("Kept", enemyStates::idle);
    e->isHandGunActive = true;
    e->isRifleActive = true;
    EnemyBehaviour* plain = ArmedCharacter("Plain", enemyStates::idle);
    Frames(1);
    EXPECT_TRUE(Shown(e->handGun));
    EXPECT_TRUE(Shown(e->rifle));
    EXPECT_FALSE(Shown(plain->handGun));
    EXPECT_FALSE(Shown(plain->rifle));
}

// Getting through the run is the main check, since a state that used a missing part without
// testing for it would most likely crash. No mission is made either, so the states also run
// without a player to target.
TEST_F(EnemyStates, CharacterWithoutWeaponsOrOptionalPartsEntersEveryState) {
    // Bare characters: no handgun, rifle, aim solver, aim controller, tween path or marker.
    std::vector<EnemyBehaviour*> characters;
    for (const EntryCase& c : kEntries) {
        EnemyBehaviour* e = MakeCharacter("Bare" + std::to_string(int(c.state)));
        e->active_State = c.state;
        characters.push_back(e);
    }
    Run(2);
    for (EnemyBehaviour* e : characters) EXPECT_FALSE(e->isDead);
}

TEST_F(EnemyStates, MuzzleFlashIsHiddenAtStartExceptOnFriendlyCharacters) {
    EnemyBehaviour* enemy = MakeRifleman("Enemy");
    EnemyBehaviour* friendly = MakeRifleman("Friendly");
    // Start decides about the flash, so the flag has to be set before the first frame.
    friendly->isFriendlyNow = true;
    Frames(1);
    EXPECT_FALSE(Shown(enemy->muzzleFlash));
    EXPECT_TRUE(Shown(friendly->muzzleFlash));
}

// The two characters cover both values of isAssignedStartedPos. When it is false, the stored start
// position is kept; (1, 2, 3) differs from where that character stands, so an unwanted copy of its
// position would show.
TEST_F(EnemyStates, StartTakesThePlayerAsShootTargetAndTheStartPosition) {
    MakeMission();
    EnemyBehaviour* e = MakeCharacter("E", Vec3(3, 0, 4));
    EnemyBehaviour* fixed = MakeCharacter("Fixed", Vec3(5, 0, 5));
    fixed->isAssignedStartedPos = false;
    fixed->startPosition = Vec3(1, 2, 3);
    Frames(1);
    EXPECT_EQ(e->shoot_target.Get(), &player->gameObject());
    EXPECT_EQ(e->startPosition, Vec3(3, 0, 4));
    EXPECT_EQ(fixed->startPosition, Vec3(1, 2, 3));
}

// With no mission there is no player to find. Start has to cope with that and leave the target
// empty.
TEST_F(EnemyStates, WithoutMissionControllerNothingIsTargeted) {
    EnemyBehaviour* e = MakeCharacter("E");
    Frames(1);
    EXPECT_FALSE(e->shoot_target);
}

TEST_F(EnemyStates, UpdateStateEntersRun) {
    EnemyBehaviour* e = MakeCharacter("E");
    // Start must have run first, otherwise it would enter the editor's state after the call and
    // hide the result.
    Frames(1);
    e->UpdateState();
    EXPECT_EQ(e->active_State, enemyStates::run);
    // No frame is stepped after the call, so the trigger and the walk flag have to be set within
    // UpdateState itself.
    EXPECT_EQ(State(*e), "Run");
    EXPECT_TRUE(e->isWalk);
}

// The names handed to the animation clips: every trigger a state or routine sets, and no more.
TEST(EnemyTriggerNames, ListHoldsExactlyTheTriggersTheEnemyStatesSet) {
    std::set<std::string> fromStates = {"Run"};  // also set by the alert routine
    for (const EntryCase& c : kEntries)
        if (c.trigger) fromStates.insert(c.trigger);
    std::set<std::string> listed(AnimationTriggers::kEnemyTriggers.begin(), AnimationTriggers::kEnemyTriggers.end());
    // Set equality works both ways: a state's trigger missing from the list fails, and so does a
    // listed name that no state sets.
    EXPECT_EQ(listed, fromStates);
    // The set has already dropped repeated names, so only the sizes can reveal one.
    EXPECT_EQ(listed.size(), AnimationTriggers::kEnemyTriggers.size()) << "a name is listed twice";
}

TEST(EnemyTriggerNames, TheShippedControllersKnowEveryTrigger) {
    struct Case {
        const char* controller;
        // A pointer and a count let two lists of different lengths share one table.
        const std::string_view* names;
        size_t count;
    };
    const Case cases[] = {
        {"anim/controllers/Enemy.json", AnimationTriggers::kEnemyTriggers.data(), AnimationTriggers::kEnemyTriggers.size()},
        {"anim/controllers/Civilian.json", AnimationTriggers::kCivilianTriggers.data(),
         AnimationTriggers::kCivilianTriggers.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        std::string error;
        std::shared_ptr<const AnimatorController> controller = AnimatorControllers::Load(c.controller, error);
        // A controller that fails to load ends the test here, because the loop below would
        // dereference it.
        ASSERT_NE(controller, nullptr) << error;
        for (size_t i = 0; i < c.count; ++i) EXPECT_TRUE(controller->HasTrigger(std::string(c.names[i]))) << c.names[i];
    }
}

}  // namespace
}  // namespace enemy_test
