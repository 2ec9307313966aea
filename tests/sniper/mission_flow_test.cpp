// A whole mission from its scene file: one level with two gunmen, shot through the kit's scope,
// the killing shot filmed in slow motion, then the victory panels with the reward. Also the
// content checks of the mission scene, run on the same file.
#include "tests/sniper/mission_fixture.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/camrig/CameraRigSystem.h"
#include "engine/camrig/CamrigTypes.h"
#include "engine/kit/BodyPartHitbox.h"
#include "engine/kit/KitTypes.h"
#include "engine/kit/LookController.h"
#include "engine/kit/WeaponCatalog.h"
#include "engine/kit/WeaponController.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTypes.h"
#include "game/cinematics/BulletTimeController.h"
#include "game/cinematics/CinematicsTypes.h"
#include "game/shared/SharedTypes.h"
#include "game/sniper/EnemyBehaviour.h"
#include "game/sniper/EnemyTypes.h"
#include "game/sniper/PlayerWeaponHooks.h"
#include "game/sniper/SantaHandler.h"
#include "game/sniper/SniperContentChecks.h"
#include "game/sniper/SniperTypes.h"
#include "game/tools/ToolTypes.h"

namespace mission_test {
namespace {

// Used both to load the scene for playing and to name it for the content check, so both look at
// the same content.
constexpr const char* kScene = "Mini_Mission";

// The only weapon in the catalogue. Its id has to equal the selected_Weapon preference set below,
// or the player would not be holding it.
WeaponRecord Rifle() {
    WeaponRecord w;
    w.id = 1;
    w.name = "Mini Rifle";
    w.damage = 100;
    w.magazine = 5;
    w.reserveAmmo = 10;
    w.fireInterval = 0.25f;
    w.reloadTime = 1;
    w.zoomLevels = {20};
    // The mission test relies on this: after a sniper shot the player is out of the scope.
    w.sniper = true;
    w.model = "MiniRifleModel";
    w.sound = "rifle_shot";
    return w;
}

// Adds physics, the camera rig and scene loading to the base fixture's runtime, so that shots hit
// real colliders and the cinematic really plays. The mission comes from a scene file here, so Load
// takes the place of MakeMission.
struct WholeMission : MissionFixture {
    PhysicsSystem physics;
    CameraRigSystem cameraRig;
    SceneManager scenes;

    WholeMission() {
        // The scene file names its components by type, so every type it uses has to be registered
        // before Load.
        RegisterSceneTypes();
        RegisterRenderTypes();
        RegisterAudioTypes();
        RegisterUiTypes();
        RegisterPhysicsTypes();
        RegisterAnimTypes();
        RegisterCamrigTypes();
        RegisterKitTypes();
        RegisterSharedTypes();
        RegisterCinematicsTypes();
        RegisterEnemyTypes();
        RegisterSniperTypes();
        RegisterToolTypes();
        InstallPlayerWeaponHooks();
        Assets::SetRoot(std::filesystem::path(VANTAGE_SOURCE_DIR) / "tests/sniper/fixtures/assets");
        // Templates cached while another assets folder was in use must not be served for this one.
        Templates::ClearCache();
        WeaponCatalog::Set({Rifle()});
        SetPrefs(CustomPrefs::active_Level, 1);
        SetPrefs(CustomPrefs::unlock_Level, 1);
        SetPrefs(CustomPrefs::unlock_Chapters, 1);
        SetPrefs(CustomPrefs::selected_Weapon, 1);
        // The starting balance that the reward is added to: 500 and a reward of 600 make the 1100
        // checked at the end.
        SetPrefs(CustomPrefs::game_Coins, 500);
        runtime.AddSystem(&physics);
        runtime.AddSystem(&cameraRig);
        runtime.AddSystem(&scenes);
    }
    ~WholeMission() override {
        // The order matters. The world is cleared while its systems still exist, then they are
        // taken out of the runtime, which belongs to the base class and outlives them; it would
        // otherwise keep pointers to destroyed members.
        world().Clear();
        runtime.RemoveSystem(&physics);
        runtime.RemoveSystem(&cameraRig);
        runtime.RemoveSystem(&scenes);
        // The catalogue is global, so the test rifle would otherwise be seen by later tests.
        WeaponCatalog::Clear();
    }

    GameObject* Find(const std::string& path) { return world().FindByPath(path); }
    /// A Santa whose only body part on its layer names no owner.
    void UnownedSanta() {
        GameObject* santa = world().CreateObject("Santa");
        santa->AddComponent<SantaHandler>();
        GameObject* body = world().CreateObject("Body", &santa->transform());
        body->SetLayer(22);
        // Left without an owner on purpose. This one object gives rise to two violations: the part
        // has no owner, and no part on layer 22 belongs to the Santa.
        body->AddComponent<BodyPartHitbox>();
    }
    // Gives null when either the object or the component is missing.
    template <typename T>
    T* On(const std::string& path) {
        GameObject* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    // Returns nothing because ASSERT_NE needs a void function. A failed assertion leaves only this
    // function, not the calling test.
    void Load() {
        scenes.LoadSceneNow(kScene);
        mission = GameManager::instance;
        ASSERT_NE(mission, nullptr);
        player = mission->_player.Get();
        // Lets Start run, so that the labels, view limits and weapon are set up before the test
        // looks at them.
        Frames(1);
    }

    /// Turns the view onto a body part and fires; returns what the shot hit.
    ObjectHandle ShootAt(const std::string& part) {
        const Vec3 target = Find(part)->transform().Position();
        float h = 0, v = 0;
        std::string whyNot;
        LookController* look = player->Look();
        EXPECT_TRUE(look->AnglesTowards(target, h, v, whyNot)) << whyNot;
        look->SetAngles(h, v);
        // Brings the colliders to the current transforms, as no physics step happens between
        // aiming and firing.
        Physics::SyncTransforms();
        // The on-screen controls are bypassed, so the hooks they would call are called by hand,
        // here and after the shot.
        KitHooks::Get().zoomControlHeld();
        // Needed before every shot, because the previous one left the scope.
        EXPECT_TRUE(player->Weapon()->SetZoom(true));
        const FireResult fired = player->Weapon()->PullTrigger();
        EXPECT_EQ(fired, FireResult::Fired) << Describe(fired);
        KitHooks::Get().fireControlHeld();
        return player->Weapon()->LastShot().object;
    }
};

TEST_F(WholeMission, TwoShotsTheCinematicAndTheReward) {
    Load();
    EXPECT_EQ(Find("PlayerRig")->transform().Position(), Vec3(0, 10, 0));
    EXPECT_EQ(TextOf(mission->kills_Label), "00/02");
    EXPECT_TRUE(Shown(mission->tutorialPanel));
    EXPECT_EQ(player->Look()->Limits().minHorizontal, -60);
    EXPECT_EQ(player->Inventory()->CurrentId(), 1);

    // The first gunman: a headshot; he falls at once.
    EXPECT_EQ(ShootAt("Level1/EnemyA/Head").Get(), Find("Level1/EnemyA/Head"));
    EXPECT_FALSE(player->zoomed) << "a sniper shot leaves the scope";
    EXPECT_EQ(mission->headShotCounter, 1);
    EXPECT_EQ(TextOf(mission->kills_Label), "01/02");
    EXPECT_TRUE(On<EnemyBehaviour>("Level1/EnemyA")->isRagdoll);
    EXPECT_FALSE(Shown(mission->fireButton[0])) << "the tutorial's fire prompt is done";
    // Takes the clock to its first tick, and is also longer than the rifle's fire interval of 0.25
    // s, so the second shot is not refused.
    Seconds(1);
    EXPECT_EQ(TextOf(mission->timer_Label), "00:59");

    // The second: the last kill stays standing and the cinematic takes over.
    EXPECT_EQ(ShootAt("Level1/EnemyB/Chest").Get(), Find("Level1/EnemyB/Chest"));
    EnemyBehaviour* last = On<EnemyBehaviour>("Level1/EnemyB");
    // Death is recorded with the shot, but the fall waits for the filmed bullet to arrive.
    EXPECT_TRUE(last->isDead);
    EXPECT_FALSE(last->isRagdoll);
    EXPECT_TRUE(mission->isActionCamera);
    EXPECT_FALSE(player->Rig().ActiveSelf());
    EXPECT_FALSE(Shown(mission->gameplay_Hud));
    EXPECT_TRUE(Find("CinematicCamera")->ActiveSelf());
    BulletTimeController* sequencer = mission->actionCamera.Get();
    ASSERT_TRUE(sequencer->activeBullet);
    EXPECT_TRUE(sequencer->trackInstance) << "a flight camera covers the shot";

    // Slow motion near the target, the fall on impact, then the victory in real time.
    float slowest = 1;
    // Ends as soon as the victory panel appears. The limit of ten seconds' worth of frames turns a
    // cinematic that never finishes into failed checks below instead of an endless loop.
    for (int i = 0; i < 10 * kFramesPerSecond && !Shown(mission->victory_Panel); ++i) {
        Frames(1);
        // The lowest scale has to be remembered along the way, because by the time the victory
        // shows it is back at 1.
        slowest = std::min(slowest, Time::TimeScale());
    }
    EXPECT_LE(slowest, 0.06f);
    EXPECT_TRUE(last->isRagdoll || last->active_State == enemyStates::ragdoll);
    EXPECT_TRUE(Shown(mission->victory_Panel));
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(mission->isActionCamera);
    EXPECT_TRUE(mission->isLevelCompelte);
    EXPECT_EQ(TextOf(mission->reward_Label), "600");
    EXPECT_EQ(Prefs(CustomPrefs::game_Coins), 1100);
    // Up from the 1 set in the constructor: winning level 1 unlocks level 2.
    EXPECT_EQ(Prefs(CustomPrefs::unlock_Level), 2);
    EXPECT_EQ(Prefs(CustomPrefs::isTutorial), 1);
    // Comparing the whole list also rules out a second report of the same victory.
    EXPECT_EQ(AnalyticsEvents(), std::vector<std::string>{"sniper_mode_lvlno_completed1"});

    Seconds(0.75f);
    EXPECT_FALSE(Shown(mission->victory_Panel));
    EXPECT_TRUE(Shown(mission->allLevel_complete_Panel)) << "the scene's only level is its last";
}

// The check opens the scene by name, so Load is not needed. The small scene has one level where 20
// are expected, which accounts for both messages; exact equality shows that it has no other fault.
TEST_F(WholeMission, TheMissionSceneContentIsCheckedLevelByLevel) {
    std::vector<std::string> violations;
    sniper_content::CheckScene(kScene, [&](const std::string& v) { violations.push_back(v); });
    EXPECT_EQ(violations, (std::vector<std::string>{"level_Data holds 1 records (20 expected)",
                                                    "Level_Holder holds 1 roots (20 expected)"}));
}

TEST_F(WholeMission, ContentFaultsAreNamed) {
    Load();
    struct Case {
        const char* fault;
        std::function<void()> make;
        std::string expected;
    };
    // Each case breaks one thing in a freshly loaded scene. The lambdas reach mission through the
    // fixture, so they see the newest one. Expected texts follow from the scene's two gunmen:
    // asking for 3 kills finds only 2, and making one gunman friendly leaves 1 for the 2 required.
    const std::vector<Case> cases = {
        {"too many kills", [&] { mission->level_Data[0].enemyCount = 3; }, "level 1: enemyCount 3 but only 2"},
        {"no kills", [&] { mission->level_Data[0].enemyCount = 0; }, "level 1: enemyCount 0 is not positive"},
        {"view outside", [&] { mission->level_Data[0].view_angle_X = 70; }, "level 1: view_angle_X 70 lies outside"},
        {"short flights", [&] { mission->actionCamera->bulletTackingSetup[0].maxDistance = 41; },
         "level 1: no flight camera covers the shot"},
        {"body part layer", [&] { Find("Level1/EnemyB/Head")->SetLayer(16); },
         "body part \"Level1/EnemyB/Head\" of an enemy is on layer 16, not 9"},
        {"friendly only", [&] { On<EnemyBehaviour>("Level1/EnemyB")->isFriendlyNow = true; },
         "level 1: enemyCount 2 but only 1"},
        {"root order", [&] { Find("Level1")->SetName("Level7"); }, "level 1: its root is \"Level7\" (out of order)"},
        {"escape without a path",
         [&] {
             EnemyBehaviour* e = On<EnemyBehaviour>("Level1/EnemyB");
             e->alertOnFire = true;
             // Cleared so that this enemy counts as one that runs away when alerted; only then is
             // the missing path a fault.
             e->isShooting = e->isSniper = false;
             e->path = {};
         },
         "level 1: \"Level1/EnemyB\" escapes when alerted but has no path"},
        {"santa without owner", [&] { UnownedSanta(); }, "body part \"Santa/Body\" of Santa has no owner"},
        {"santa a shot cannot fell", [&] { UnownedSanta(); }, "Santa \"Santa\" has no body part on layer 22"},
    };
    for (const Case& c : cases) {
        // Loading anew keeps the faults of earlier cases from piling up.
        world().Clear();
        Load();
        c.make();
        std::vector<std::string> violations;
        // Inspects the live world, so the change just made is seen; checking by scene name would
        // read the intact file.
        sniper_content::CheckMission(world(), [&](const std::string& v) { violations.push_back(v); });
        // The expected text only has to begin one of the messages, since messages may go on with
        // details. Other violations are allowed because one change can cause several, as the
        // ownerless Santa does.
        EXPECT_TRUE(std::any_of(violations.begin(), violations.end(),
                                [&](const std::string& v) { return v.rfind(c.expected, 0) == 0; }))
            << c.fault << ": " << ::testing::PrintToString(violations);
    }
}

}  // namespace
}  // namespace mission_test
