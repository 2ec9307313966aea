#pragma once
// The whole game with its real content for the tests that play it: started once in the main menu
// at a fixed 1/60 s frame and seed, over its own data folder, either headless or in a small real
// window (which needs a display: Xvfb).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Game.h"
#include "app/Options.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/KitScripting.h"

namespace vantage::testing {

/// The game started, or nullptr (with the failure reported) when it would not start.
inline std::unique_ptr<app::Game> StartWholeGame(const std::filesystem::path& dataDir, std::vector<app::PrefSetting> prefs,
                                                 bool window = false) {
    app::Options o;
    o.headless = !window;
    o.width = 320;  // small: a test's window is not what it looks at
    o.height = 180;
    o.scene = "MainMenu";
    o.frames = 1;
    o.seed = 1;
    o.frameTime = 1.0f / 60;
    o.dataDir = dataDir.string();
    o.prefs = std::move(prefs);
    auto game = std::make_unique<app::Game>(o);
    if (const int code = game->Run(); code != 0) {
        ADD_FAILURE() << "the game did not start (exit " << code << ")";
        return nullptr;
    }
    return game;
}

/// Ends a suite's game started by StartWholeGame and removes its data folder.
inline void StopWholeGame(app::Game*& game, const std::filesystem::path& dataDir) {
    delete game;
    game = nullptr;
    std::filesystem::remove_all(dataDir);
}

/// A shot along the starting view by a player the return fire cannot kill, then `frames` frames:
/// every enemy hears it and fires back while the mission goes on.
inline void DrawFire(app::Game& game, int frames) {
    if (auto* player = game.GetRuntime().GetWorld().FindObjectOfType<FirstPersonPlayer>()) player->hitPoints = 1e9f;
    kit_script::Fire();
    for (int i = 0; i < frames; ++i) game.Step();
}

}  // namespace vantage::testing
