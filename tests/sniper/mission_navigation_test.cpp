// Leaving a mission: restart, home and next, and the stand-in for the main menu.
#include "tests/sniper/mission_fixture.h"

#include "engine/scene/SceneManager.h"
#include "game/shared/MenuHandoff.h"

namespace mission_test {
namespace {

// Leaves missions by their buttons and watches the scene, the time scale and the flag handed to
// the menu. A small scene stands under the mission's name, and finding its marker object proves a
// reload. The load needs a frame after the click, so the tests run one before they look. The scene
// manager must leave the runtime before this fixture's member is destroyed.
struct Navigation : MissionFixture {
    SceneManager scenes;

    Navigation() {
        runtime.AddSystem(&scenes);
        WriteAsset("scenes/Sniper_Mode.json", R"({"objects": [{"name": "MissionMarker"}]})");
    }
    ~Navigation() override { runtime.RemoveSystem(&scenes); }

    void Paused() {
        MakeMission();
        Frames(1);
        mission->OnClickPause();
        ASSERT_EQ(Time::TimeScale(), 0);
    }
    bool MissionReloaded() { return world().Find("MissionMarker") != nullptr; }
};

TEST_F(Navigation, HomeWithoutAMainMenuPlaysTheMissionAgain) {
    Paused();
    MenuHandoff::isLevel_Manager = true;
    mission->OnClickHome();
    Frames(1);
    EXPECT_TRUE(MissionReloaded());
    EXPECT_EQ(scenes.CurrentScene(), "Sniper_Mode");
    EXPECT_FALSE(MenuHandoff::isLevel_Manager);
    EXPECT_EQ(GameManager::instance, nullptr) << "the old mission's controller left with its scene";
}

TEST_F(Navigation, RestartReloadsAtNormalSpeed) {
    Paused();
    MenuHandoff::isLevel_Manager = true;
    mission->OnClickRestart();  // built in code: the scene manager's current scene is reloaded
    // Checked without running a frame: the click itself restores the speed, not the load.
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(mission->isGamePaused);
    EXPECT_FALSE(MenuHandoff::isLevel_Manager);
}

TEST_F(Navigation, NextAsksTheMenuForLevelSelection) {
    MakeMission();
    Frames(1);
    mission->ShowVictoryPanel();
    mission->OnClickNext();
    // Next sets the flag, while home and restart clear it.
    EXPECT_TRUE(MenuHandoff::isLevel_Manager);
    Frames(1);
    EXPECT_TRUE(MissionReloaded());
    // The flag is static and would carry over into later tests.
    MenuHandoff::isLevel_Manager = false;
}

TEST_F(Navigation, ButtonsClickOnlyWithSound) {
    for (float volume : {0.0f, 0.5f}) {
        store->SetFloat(CustomPrefs::gameSound, volume);
        MakeMission();
        AudioSource* click = world().CreateObject("Click")->AddComponent<AudioSource>();
        // Kept from starting by itself, so that a playing source can only mean a click.
        click->playOnAwake = false;
        click->clip = ClipRef("button_click");
        mission->button_Click_Sound = click;
        Frames(1);
        mission->OnClickPause();
        EXPECT_EQ(click->IsPlaying(), volume > 0) << volume;
        mission->OnClickResume();
        world().Clear();
    }
}

}  // namespace
}  // namespace mission_test
