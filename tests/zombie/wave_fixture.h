#pragma once
// A zombie wave built in code: a ZombieManager with its player, HUD, panels and spawn points,
// over a throw-away assets folder (with a plain zombie template: no body, no animation), data
// folder and settings store. Stepped at a fixed 1/64 s, so that whole seconds fall on frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitHooks.h"
#include "engine/scene/Assets.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Analytics.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/EventHandler.h"
#include "game/shared/ModeRegistry.h"
#include "tests/common/ModeFixture.h"
#include "game/zombie/Zombie_Behavior.h"
#include "game/zombie/ZombieManager.h"
#include "game/zombie/ZombieTypes.h"

namespace zombie_test {

using namespace vantage;

struct WaveFixture : vantage::testing::ModeFixture {
    ZombieManager* wave = nullptr;
    FirstPersonPlayer* player = nullptr;
    std::vector<GameObject*> points;

    WaveFixture() : ModeFixture("wave", 5) {
        RegisterSceneTypes();
        RegisterZombieTypes();
        // Long flickers: a zombie of these tests stays where it spawned.
        WriteAsset("templates/TestZombie.json", R"({"root": {"name": "TestZombie", "components": [
            {"type": "Zombie_Behavior", "fields": {"health": 100}},
            {"type": "FlickerFade", "fields": {"isZombie": true, "pauzeBeforeStart": 1000, "GFX": ["Body"]}}],
          "children": [{"name": "Body"}]}})");
    }

    /// The wave with `spawnPoints` points on a circle of radius 20 around the player; built in one
    /// batch so that its references are set before it wakes.
    ZombieManager* MakeWave(int spawnPoints = 8) {
        world().BeginBuild();
        GameObject* rig = Object("PlayerRig");
        player = Object("Player", &rig->transform())->AddComponent<FirstPersonPlayer>();
        GameObject* hud = Object("Hud");
        GameObject* canvas = Object("Canvas");
        wave = Object("ZombieManager")->AddComponent<ZombieManager>();
        wave->player = player;
        wave->zombies = {TemplateRef{"TestZombie"}};
        for (int i = 0; i < spawnPoints; ++i) {
            GameObject* p = Object("Spawn" + std::to_string(i));
            const float a = float(i) * 6.2831853f / float(spawnPoints);
            p->transform().SetPosition({20 * std::cos(a), 0, 20 * std::sin(a)});
            points.push_back(p);
            wave->spwanPoints.push_back(p);
        }
        wave->gameplay_Hud = hud;
        wave->timer_Label = Label("Timer", &hud->transform());
        wave->kill_Label = Label("Kills", &hud->transform());
        wave->objecttiveLabel = Label("Objective", &hud->transform());
        auto panel = [&](const char* name) { return ObjectHandle(Object(name, &canvas->transform(), false)); };
        wave->pause_Panel = panel("PausePanel");
        wave->victory_Panel = panel("VictoryPanel");
        wave->complete_Panel = panel("CompletePanel");
        wave->died_Panel = panel("DiedPanel");
        wave->fail_Panel = panel("FailPanel");
        world().EndBuild();
        return wave;
    }

    // ---- stepping ----
    void Kill(int n) {
        for (int i = 0; i < n; ++i) EventHandler::enemyDeath.Raise();
    }

    // ---- reading ----
    std::string Timer() const { return wave->timer_Label->text; }
    int Zombies() {
        int n = 0;
        for (GameObject* root : runtime.GetWorld().Roots()) n += root->GetComponent<Zombie_Behavior>() != nullptr;
        return n;
    }
};

}  // namespace zombie_test
