// Launching the modes: what is stored for the mode, the loading screen, and the scene load.
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/frontend/AdsBridge.h"
#include "game/frontend/MenuHelpers.h"
#include "game/frontend/Menu_Manager.h"
#include "game/shared/CustomPrefs.h"

using namespace vantage;

namespace {

// Four entries to match the draw of 1 to 4 in LoadingTips; a change of the count needs that range
// changed too.
constexpr std::array<const char*, 4> kTips = {
    "tips : dont miss your shot",
    "headshot will get you more reward",
    "complete mission before time runs out",
    "dont let your targets escape",
};

// Supplies the start of the sentence on the unavailable panel; a scene without a title here
// appears under its own name in quotes.
std::string ModeTitle(const std::string& scene) {
    if (scene == "Sniper_Mode") return "Sniper missions";
    if (scene == "ZombieMode") return "Zombie mode";
    if (scene == "DailyMission") return "The daily mission";
    if (scene == "ShootingRange") return "The shooting range";
    return "\"" + scene + "\"";
}

}  // namespace

void Menu_Manager::OnClickStart_Level() {
    PlayButtonSound();
    if (!ModeSceneAvailable("Sniper_Mode", level_Selection_Panel)) return;
    // level_Counter runs from 1 to 5 within a chapter, while active_Level holds the number across
    // chapters: chapter 3, level 2 is stored as 10 + 2 = 12. A chapter outside 1 to 4 adds
    // nothing.
    const int offset = active_Chapter >= 1 && active_Chapter <= 4 ? 5 * (active_Chapter - 1) : 0;
    // Taken before the offset goes in, because ShowModeUnavailable puts it back if the load fails
    // later.
    levelCounterBeforeLaunch_ = level_Counter;
    level_Counter += offset;
    menu::SetInt(CustomPrefs::active_Level, level_Counter);
    Panel_Handler(level_Selection_Panel, loading_Panel, true);
    LoadingTips();
    StartLoading(LoadingBar());
    AdsBridge::ShowInterstitial();
}

void Menu_Manager::OnClickZombieMode() {
    PlayButtonSound();
    if (!ModeSceneAvailable("ZombieMode", mode_Selection_Panel)) return;
    Panel_Handler(mode_Selection_Panel, loading_Panel, true);
    LoadingTips();
    StartLoading(ZombieModeloading());
    AdsBridge::ShowInterstitial();
}

void Menu_Manager::OnClickShootingRange() {
    if (!ModeSceneAvailable("ShootingRange", level_Selection_Panel)) return;
    // Drawn anew at each launch, 0 and 4 included, and stored before the load starts.
    menu::SetInt(CustomPrefs::activeLevel_ShootingRange, Random::RangeInclusive(0, 4));
    Panel_Handler(level_Selection_Panel, loading_Panel, true);
    StartLoading(ShootingRangeLoading());
    AdsBridge::ShowInterstitial();
}

void Menu_Manager::LoadingTips() {
    // A draw of 1 shows entry 0 and a draw of 4 shows entry 3.
    const int draw = Random::RangeInclusive(1, 4);
    menu::SetText(tipsLabel, kTips[size_t(draw - 1)]);
}

Routine Menu_Manager::LoadingBar() { return LoadModeScene("Sniper_Mode", level_Selection_Panel); }
Routine Menu_Manager::ZombieModeloading() { return LoadModeScene("ZombieMode", mode_Selection_Panel); }
Routine Menu_Manager::DailyMissionLoading() { return LoadModeScene("DailyMission", level_Selection_Panel); }
Routine Menu_Manager::ShootingRangeLoading() { return LoadModeScene("ShootingRange", level_Selection_Panel); }

void Menu_Manager::StartLoading(Routine routine) {
    // Ends a load still waiting from an earlier press, so that two routines don't fill the same
    // bar and load scenes side by side.
    StopRoutine(loading_);
    loading_ = StartRoutine(std::move(routine));
}

// Both parameters are taken by value because the routine goes on after its caller has returned,
// when a reference to the caller's string would dangle. At a steady 0.02 s per frame an empty bar
// takes about 50 rounds of at least 0.1 s, so roughly 5 s or more. Without a bar the scene loads
// after the first wait.
Routine Menu_Manager::LoadModeScene(std::string scene, ObjectHandle origin) {
    for (;;) {
        co_await WaitSeconds{0.1f};
        // The bar grows by one frame's time per run; it starts wherever the scene left it.
        if (UiImage* bar = loading_Bar_panel.Get(); bar && bar->fillAmount < 1.0f) {
            bar->fillAmount += Time::DeltaTime();
            continue;
        }
        // Checked again right before the load; a failure here also has to take down the loading
        // screen.
        if (!ModeSceneAvailable(scene, origin)) co_return;
        if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadScene(scene);
        co_return;
    }
}

bool Menu_Manager::ModeSceneAvailable(const std::string& scene, ObjectHandle origin) {
    if (SceneManager::SceneExists(scene)) return true;
    ShowModeUnavailable(scene, origin);
    return false;
}

void Menu_Manager::ShowModeUnavailable(const std::string& scene, ObjectHandle origin) {
    Log::Warningf("no scene \"{}\" in this build: the launch stops here", scene);
    unavailableOrigin_ = origin;
    // A launch that got as far as the loading screen goes back to where it came from, showing
    // the level it was started from.
    if (menu::IsShown(loading_Panel)) {
        menu::Show(loading_Panel, false);
        // The sniper launch is the one that adds a chapter offset. Chapter 2, level 3 had become
        // 8; left so, the next start would store 13.
        if (scene == "Sniper_Mode") level_Counter = levelCounterBeforeLaunch_;
    }
    // Hidden here and remembered in unavailableOrigin_, so that closing the message brings back
    // the panel the launch came from.
    menu::Show(origin, false);
    menu::SetText(modeUnavailable_Label, ModeTitle(scene) + " is not available in this version yet.");
    menu::Show(modeUnavailable_Panel, true);
}

void Menu_Manager::OnClickClose_ModeUnavailable() {
    PlayButtonSound();
    menu::Show(modeUnavailable_Panel, false);
    menu::Show(unavailableOrigin_, true);
}
