/*
 * Supplies the mission tests with a scene and the means to read its results. A test builds the
 * scene with MakeMission, steps frames through the base fixture, then reads labels, panels,
 * advertisement requests and log lines. Tests that load a scene file skip MakeMission and fill the
 * mission and player pointers themselves. The pointers are shared by the test and the helpers and
 * do not own what they point to.
 */
#pragma once
// A mission scene built in code: a GameManager with its player, HUD, panels, tutorial prompts
// and level roots, over a throw-away assets folder, data folder and settings store. Stepped at a
// fixed 1/64 s, an exact binary fraction, so that whole seconds fall on frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/core/FieldCodec.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitHooks.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Analytics.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/cinematics/ActionCameraHost.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/EventHandler.h"
#include "game/sniper/GameManager.h"
#include "game/shared/LevelData.h"
#include "game/ads/MissionAds.h"
#include "game/shared/ModeRegistry.h"
#include "tests/common/AdRequestLog.h"
#include "tests/common/ModeFixture.h"

namespace mission_test {

using namespace vantage;

struct MissionFixture : vantage::testing::ModeFixture {
    vantage::testing::AdRequestLog adRequests;

    // These three are null until a scene is built, and they dangle once the world is cleared.
    GameManager* mission = nullptr;
    FirstPersonPlayer* player = nullptr;
    GameObject* playerRoot = nullptr;

    MissionFixture() : ModeFixture("mission", 11) {}
    // The destructor body runs before the members are destroyed, so the advertisement log still
    // exists while the scene's components are torn down.
    ~MissionFixture() override { world().Clear(); }

    /// A mission of `levels` levels (each needing `enemyCount` kills) and `seconds` on the
    /// clock; built in one batch so that its references are set before it wakes.
    GameManager* MakeMission(int levels = 1, int enemyCount = 2, float seconds = 60) {
        world().BeginBuild();
        playerRoot = Object("PlayerRig");
        player = Object("Player", &playerRoot->transform())->AddComponent<FirstPersonPlayer>();

        GameObject* hud = Object("Hud");
        GameObject* canvas = Object("Canvas");
        GameObject* o = Object("GameManager");
        mission = o->AddComponent<GameManager>();
        mission->player_Object = playerRoot;
        mission->_player = player;
        mission->time_Counter = seconds;
        mission->gameplay_Hud = hud;
        mission->kills_Label = Label("KillsLabel", &hud->transform());
        mission->timer_Label = Label("TimerLabel", &hud->transform());
        // Panels start hidden, so finding one shown later proves that the mission opened it.
        auto panel = [&](const char* name) { return ObjectHandle(Object(name, &canvas->transform(), false)); };
        mission->pause_Panel = panel("PausePanel");
        mission->victory_Panel = panel("VictoryPanel");
        mission->complete_Panel = panel("CompletePanel");
        mission->allLevel_complete_Panel = panel("AllLevelsPanel");
        mission->died_Panel = panel("DiedPanel");
        mission->friendly_Kill_Panel = panel("FriendlyKillPanel");
        mission->fail_Panel = panel("FailPanel");
        // The label sits inside a hidden panel, and its text can be read there all the same: tests
        // expect it to be empty before a failure. The panel has to be made first because it is the
        // label's parent.
        mission->firendly_Kill_Label = Label("ReasonLabel", &mission->friendly_Kill_Panel->transform());
        mission->reward_Label = Label("RewardLabel", &mission->complete_Panel->transform());

        mission->tutorialPanel = Object("TutorialPanel", &hud->transform(), false);
        // Two of each, so that code handling only the first entry of a list can be noticed. The
        // buttons start shown and the glows hidden.
        for (int i = 0; i < 2; ++i) {
            mission->fireButton.push_back(Object("FireButton" + std::to_string(i), &hud->transform()));
            mission->fireGlow.push_back(Object("FireGlow" + std::to_string(i), &hud->transform(), false));
            mission->zoomGlow.push_back(Object("ZoomGlow" + std::to_string(i), &hud->transform(), false));
        }
        mission->zoomButton = Object("ZoomButton", &hud->transform(), false);

        // Names count from 1 and indices from 0, so Level1 is entry 0. The root and its record are
        // added in the same pass, which keeps Level_Holder and level_Data in step.
        for (int i = 0; i < levels; ++i) {
            GameObject* root = Object("Level" + std::to_string(i + 1));
            GameObject* spawn = Object("Spawn", &root->transform());
            // Each level has its own spawn point, x = 10 for the first and 20 for the second, so
            // the player's position tells which level was started.
            spawn->transform().SetPosition(Vec3(10.0f * float(i + 1), 5, -3));
            root->AddComponent<LevelData>()->player_Spwan_Position = spawn;
            mission->Level_Holder.push_back(root);
            LevelDataManager record;
            record.levelName = "Level " + std::to_string(i + 1);
            record.enemyCount = enemyCount;
            record.x_Angle_min = -40, record.x_Angle_max = 40, record.y_Angle_min = -30, record.y_Angle_max = 10;
            // The starting view also differs by level, 0 for the first and 1 for the second, and
            // lies within the limits set above as long as there are no more than 41 levels.
            record.view_angle_X = float(i), record.view_angle_Y = -5;
            mission->level_Data.push_back(record);
        }
        world().EndBuild();
        return mission;
    }

    // ---- reading ----
    int Count(const std::string& request) const { return adRequests.Count(request); }
    int Interstitials() const { return Count("ShowInterstitial"); }
    // Counts lines whose whole text is equal to the argument; a line that merely contains it does
    // not count.
    static int LogCount(const std::string& text) {
        int n = 0;
        for (const LogLine& l : Log::Lines()) n += l.text == text;
        return n;
    }
};

}  // namespace mission_test
