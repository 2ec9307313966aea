#pragma once
// The ground every mode's scene-in-code tests stand on: a runtime over a throw-away assets folder,
// data folder and settings store, the game's static slots (events, kit hooks, modes) emptied
// before and after, one seeded random and a quiet log. Modes step it at a fixed 1/64 s, an exact
// binary fraction, so that whole seconds fall on frames.
#include <gtest/gtest.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/kit/KitHooks.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/Analytics.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "game/shared/EventHandler.h"
#include "game/shared/ModeRegistry.h"

namespace vantage::testing {

struct ModeFixture : ::testing::Test {
    std::filesystem::path dir;
    Runtime runtime;
    std::unique_ptr<Store> store;

    /// `name` tells this fixture's folders from other test programs' running at the same time.
    ModeFixture(const std::string& name, uint64_t seed) {
        ClearStatics();
        Random::Seed(seed);
        Log::Clear();
        Log::SetEchoToStderr(false);
        dir = std::filesystem::temp_directory_path() /
              ("vantage-" + name + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "assets" / "templates");
        std::filesystem::create_directories(dir / "data");
        Assets::SetRoot(dir / "assets");
        DataFolder::Set(dir / "data");
        Templates::ClearCache();
        store = std::make_unique<Store>(dir / "data" / "settings.db");
    }

    ~ModeFixture() override {
        world().Clear();
        ClearStatics();
        Templates::ClearCache();
        store.reset();
        Time::SetTimeScale(1);
        Log::SetEchoToStderr(true);
        std::filesystem::remove_all(dir);
    }

    static constexpr float kFrame = 1.0f / 64;
    static constexpr int kFramesPerSecond = 64;

    World& world() { return runtime.GetWorld(); }

    void Frames(int n) { runtime.RunFrames(n, kFrame); }
    /// Whole seconds of frames (at time scale 1, also of game time).
    void Seconds(float s) { Frames(int(s * kFramesPerSecond + 0.5f)); }

    void WriteAsset(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((dir / "assets" / relative).parent_path());
        std::ofstream(dir / "assets" / relative) << text;
    }

    GameObject* Object(const std::string& name, Transform* parent = nullptr, bool active = true) {
        GameObject* o = world().CreateObject(name, parent);
        o->SetActive(active);
        return o;
    }
    Ref<Text> Label(const std::string& name, Transform* parent) { return Object(name, parent)->AddComponent<Text>(); }

    // ---- reading ----
    static bool Shown(const ObjectHandle& o) { return o.Get() && o->ActiveSelf(); }
    static std::string TextOf(const Ref<Text>& label) { return label ? label->text : std::string("(no label)"); }
    int Prefs(const std::string& key) const { return store->GetInt(key); }
    void SetPrefs(const std::string& key, int value) { store->SetInt(key, value); }
    /// The names of the analytics events written so far, oldest first.
    std::vector<std::string> AnalyticsEvents() const {
        std::vector<std::string> events;
        std::ifstream in(Analytics::FilePath());
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::json::parse(line).at("event"));
        return events;
    }

private:
    static void ClearStatics() {
        EventHandler::ClearAllForTests();
        KitHooks::Reset();
        ModeRegistry::ClearForTests();
    }
};

}  // namespace vantage::testing
