// Pause, resume and the ways out of a mission.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/sniper/GameManager.h"
#include "game/sniper/MenuHandoff.h"
#include "game/sniper/MissionAds.h"

using namespace vantage;

namespace {
const std::string kMainMenu = "MainMenu";

void LoadScene(const std::string& name) {
    if (SceneManager* scenes = SceneManager::Instance())
        scenes->LoadScene(name);
    else
        Log::Warningf("no scene manager: \"{}\" is not loaded", name);
}
}  // namespace

void GameManager::OnClickPause() {
    mission_ads::ShowInterstitial();
    isGamePaused = true;
    PlayButtonSound();
    Time::SetTimeScale(0);
    Panel_Handler(gameplay_Hud, pause_Panel, true);
}

void GameManager::OnClickResume() {
    isGamePaused = false;  // the countdown goes on with the time scale
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    Time::SetTimeScale(1);
    Panel_Handler(pause_Panel, gameplay_Hud, true);
}

void GameManager::OnClickRestart() {
    isGamePaused = false;
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    Time::SetTimeScale(1);
    std::string scene = gameObject().SceneName();
    if (scene.empty())
        if (SceneManager* scenes = SceneManager::Instance()) scene = scenes->CurrentScene();
    LoadScene(scene);
    MenuHandoff::isLevel_Manager = false;
}

void GameManager::OnClickHome() {
    isGamePaused = false;
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    LoadScene(kMainMenu);  // the menu sets the time scale back to 1 when it starts
    MenuHandoff::isLevel_Manager = false;
}

void GameManager::OnClickNext() {
    isGamePaused = false;
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    MenuHandoff::isLevel_Manager = true;  // the menu opens on level selection
    LoadScene(kMainMenu);
}
