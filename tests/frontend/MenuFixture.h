#pragma once
// The real "MainMenu" scene over a fresh settings store, with the widget and input systems, a
// fixed local clock and fixed frame times.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/Assets.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/DateTicks.h"
#include "engine/services/PlayerOptions.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "game/frontend/FrontendTypes.h"
#include "game/frontend/LocalClock.h"
#include "game/frontend/Menu_Manager.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/SharedTypes.h"

namespace frontend_test {

using namespace vantage;

inline constexpr float kFrame = 1.0f / 60.0f;
/// 2026-03-01 12:00:00 on the local clock.
inline constexpr int64_t kNoon = 639'079'632'000'000'000;
inline constexpr int64_t kMinute = 60 * kTicksPerSecond;

/// An assets folder that is the game's own, except that the named mode scenes exist as empty
/// stand-ins (so a launch has somewhere to go, whichever modes this build already has) and the
/// `missing` ones do not exist at all.
class AssetsWithModes {
public:
    explicit AssetsWithModes(const std::vector<std::string>& modes, const std::vector<std::string>& missing = {})
        : original_(Assets::Root()) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "vantage-frontend-assets-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root_ = pattern;
        for (const auto& entry : fs::directory_iterator(original_))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        fs::create_directories(root_ / "scenes");
        for (const auto& entry : fs::directory_iterator(original_ / "scenes"))
            fs::create_symlink(entry.path(), root_ / "scenes" / entry.path().filename());
        for (const auto& mode : modes) {
            fs::remove(root_ / "scenes" / (mode + ".json"));
            std::ofstream(root_ / "scenes" / (mode + ".json")) << R"({"objects": [{"name": "ModeStandIn"}]})";
        }
        for (const auto& mode : missing) fs::remove(root_ / "scenes" / (mode + ".json"));
        Assets::SetRoot(root_);
    }
    ~AssetsWithModes() {
        Assets::SetRoot(original_);
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

private:
    std::filesystem::path original_, root_;
};

inline const std::vector<std::string> kAllModes = {"Sniper_Mode", "ZombieMode", "DailyMission", "ShootingRange"};

/// A fresh folder with a settings store in it, removed afterwards.
class StoreFolder {
public:
    StoreFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantage-frontend-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        folder_ = pattern;
        store_ = std::make_unique<Store>(folder_ / "settings.db");
    }
    ~StoreFolder() {
        store_.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    Store& Get() { return *store_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Store> store_;
};

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture() {
        Log::SetEchoToStderr(false);
        Log::Clear();
        RegisterSceneTypes();
        RegisterUiTypes();
        RegisterRenderTypes();
        RegisterAudioTypes();
        RegisterFrontendTypes();
        RegisterSharedTypes();  // the options screen the settings panel opens
        runtime.AddSystem(&input);
        runtime.AddSystem(&ui);
        runtime.AddSystem(&scenes);
        ui.SetScreenSize(1920, 1080);
        // What the program's window glue does: typed text and Enter reach the text input.
        glue = input.AddEventListener([this](const SDL_Event& e) {
            if (e.type == SDL_TEXTINPUT) ui.TextInput(e.text.text);
            if (e.type == SDL_KEYDOWN && e.key.keysym.scancode == SDL_SCANCODE_RETURN) ui.KeyEnter();
        });
        LocalClock::Override(kNoon);
        Menu_Manager::isLevel_Manager = false;
        Random::Seed(7);
        OptionsStore::Reset();  // the menu hands its volumes to the player's options
    }
    ~MenuFixture() override {
        runtime.GetWorld().Clear();  // the menu saves its timer while the store is still there
        input.RemoveEventListener(glue);
        runtime.RemoveSystem(&scenes);
        runtime.RemoveSystem(&ui);
        runtime.RemoveSystem(&input);
        LocalClock::Override(std::nullopt);
        Menu_Manager::isLevel_Manager = false;
        OptionsStore::Reset();
        Log::SetEchoToStderr(true);
    }

    /// Loads "MainMenu" and runs its first frame (creation, then start-up).
    Menu_Manager& OpenMenu() {
        scenes.LoadSceneNow("MainMenu");
        Frames(1);
        return Menu();
    }
    /// Leaves the menu (its timer is saved) and opens it again, as a return from a mode does.
    Menu_Manager& Revisit() {
        runtime.UnloadSceneObjects();
        return OpenMenu();
    }
    Menu_Manager& Menu() {
        auto* m = runtime.GetWorld().FindObjectOfType<Menu_Manager>(true);
        if (!m) throw std::runtime_error("no Menu_Manager in the scene");
        return *m;
    }
    void Frames(int n) { runtime.RunFrames(n, kFrame); }
    void Seconds(float s) { runtime.RunFor(s, kFrame); }

    GameObject& Object(const std::string& path) {
        GameObject* o = runtime.GetWorld().FindByPath(path);
        if (!o) throw std::runtime_error("no object at " + path);
        return *o;
    }
    GameObject& Object(const ObjectHandle& h) {
        if (!h.Get()) throw std::runtime_error("a reference of the menu is empty");
        return *h.Get();
    }
    bool Shown(const ObjectHandle& h) { return Object(h).ActiveInHierarchy(); }
    bool Shown(const std::string& path) { return Object(path).ActiveInHierarchy(); }

    int Int(const std::string& key, int def = 0) { return prefs.GetInt(key, def); }
    float Float(const std::string& key) { return prefs.GetFloat(key); }
    /// Marks the first run as done with this progress, as the mission leaves it.
    void Progress(int unlockLevel, int levelToPlay, int unlockChapters) {
        prefs.SetInt(CustomPrefs::game_Init, 1);
        prefs.SetInt(CustomPrefs::unlock_Level, unlockLevel);
        prefs.SetInt(CustomPrefs::level_To_Play, levelToPlay);
        prefs.SetInt(CustomPrefs::unlock_Chapters, unlockChapters);
        prefs.SetInt(CustomPrefs::selected_Weapon, 1);
        prefs.SetInt(CustomPrefs::WeaponUnlockKey(1), 1);
        prefs.SetInt(CustomPrefs::isDoneProfile, 1);
        prefs.SetInt(CustomPrefs::game_Coins, 500);
        prefs.SetFloat(CustomPrefs::gameSound, 1.0f);
    }

    StoreFolder storeFolder;
    Store& prefs = storeFolder.Get();
    Runtime runtime;
    InputSystem input;
    UiSystem ui;
    SceneManager scenes;
    int glue = 0;
};

}  // namespace frontend_test
