// Pause, resume and the ways out of a mission.
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/shared/ModeScenes.h"
#include "game/sniper/GameManager.h"
#include "game/shared/MenuHandoff.h"
#include "game/ads/MissionAds.h"

using namespace vantage;

void GameManager::OnClickPause() {
    mission_ads::ShowInterstitial();
    isGamePaused = true;
    PlayButtonSound();
    Time::SetTimeScale(0);
    Panel_Handler(gameplay_Hud, pause_Panel, true);
}

bool GameManager::PauseFromPlayer() {
    GameObject* hud = gameplay_Hud.Get();
    // The HUD is hidden by every panel and by the killing shot's cinematic.
    if (isGamePaused || !hud || !hud->ActiveInHierarchy()) return false;
    OnClickPause();
    return true;
}

bool GameManager::ResumeFromPlayer() {
    GameObject* panel = pause_Panel.Get();
    if (!isGamePaused || !panel || !panel->ActiveInHierarchy()) return false;
    OnClickResume();
    return true;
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
    mode_scenes::Reload(*this);
    MenuHandoff::isLevel_Manager = false;
}

void GameManager::OnClickHome() {
    isGamePaused = false;
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    mode_scenes::Load(mode_scenes::kMainMenu);  // the menu sets the time scale back to 1 when it starts
    MenuHandoff::isLevel_Manager = false;
}

void GameManager::OnClickNext() {
    isGamePaused = false;
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    MenuHandoff::isLevel_Manager = true;  // the menu opens on level selection
    mode_scenes::Load(mode_scenes::kMainMenu);
}
