#pragma once
// A daily mission built in code: the controller with its player, HUD, panels and layouts over a
// throw-away data folder and settings store. Stepped at a fixed 1/64 s, an exact binary
// fraction, so that whole seconds fall on frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Analytics.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/ads/MissionAds.h"
#include "game/daily/DailyMissionManager.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/EventHandler.h"
#include "game/shared/LevelData.h"
#include "game/shared/ModeRegistry.h"
#include "tests/common/AdRequestLog.h"
#include "tests/common/ModeFixture.h"

namespace daily_test {

using namespace vantage;

struct DailyFixture : vantage::testing::ModeFixture {
    vantage::testing::AdRequestLog adRequests;

    DailyMissionManager* daily = nullptr;
    FirstPersonPlayer* player = nullptr;
    GameObject* playerRoot = nullptr;
    GameObject* hud = nullptr;

    DailyFixture() : ModeFixture("daily", 5) {}
    ~DailyFixture() override { world().Clear(); }

    /// A daily mission of `layouts` layouts; layout i needs i + 2 kills and starts with weapon
    /// i + 1. Built in one batch so that its references are set before it wakes.
    DailyMissionManager* MakeDaily(int layouts = 5, float seconds = 60) {
        world().BeginBuild();
        playerRoot = Object("PlayerRig");
        player = Object("Player", &playerRoot->transform())->AddComponent<FirstPersonPlayer>();
        hud = Object("Hud");
        GameObject* canvas = Object("Canvas");
        daily = Object("DailyMission")->AddComponent<DailyMissionManager>();
        daily->player = player;
        daily->player_Object = playerRoot;
        daily->time_Counter = seconds;
        daily->gamePlayPanel = hud;
        daily->kills_Label = Label("KillsLabel", &hud->transform());
        daily->timer_Label = Label("TimerLabel", &hud->transform());
        auto panel = [&](const char* name) { return ObjectHandle(Object(name, &canvas->transform(), false)); };
        daily->pause_Panel = panel("PausePanel");
        daily->victory_Panel = panel("VictoryPanel");
        daily->complete_Panel = panel("CompletePanel");
        daily->friendly_Kill_Panel = panel("FriendlyKillPanel");
        daily->fail_Panel = panel("FailPanel");
        daily->firendly_Kill_Label = Label("ReasonLabel", &daily->friendly_Kill_Panel->transform());
        for (int i = 0; i < layouts; ++i) {
            GameObject* root = Object("Mission" + std::to_string(i + 1), nullptr, false);
            GameObject* spawn = Object("Spawn", &root->transform());
            spawn->transform().SetPosition(Vec3(10.0f * float(i + 1), 5, -3));
            root->AddComponent<LevelData>()->player_Spwan_Position = spawn;
            daily->Level_Holder.push_back(root);
            DailyMissionData record;
            record.name = "Daily " + std::to_string(i + 1);
            record.numberOfEnemies = i + 2;
            record.gunIndex = i + 1;
            record.minViewAngle_Horizontal = -40 + float(i), record.maxViewAngle_Horizontal = 40;
            record.minViewAngle_Vertical = -30, record.maxViewAngle_Vertical = 10;
            record.lookView_X = float(i), record.lookView_Y = -5;
            daily->dailyMissionLevels.push_back(record);
        }
        world().EndBuild();
        return daily;
    }

    // ---- reading ----
    int Interstitials() const { return adRequests.Count("ShowInterstitial"); }
};

}  // namespace daily_test
