// Pause, resume and the ways out of a daily mission.
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/ads/MissionAds.h"
#include "game/daily/DailyMissionManager.h"
#include "game/shared/MenuHandoff.h"
#include "game/shared/MissionText.h"
#include "game/shared/ModeScenes.h"

using namespace vantage;

void DailyMissionManager::OnClickPause() {
    mission_ads::ShowInterstitial();
    PlayButtonSound();
    Time::SetTimeScale(0);
    Panel_Handler(gamePlayPanel, pause_Panel, true);
}

bool DailyMissionManager::PauseFromPlayer() {
    // The HUD is hidden by every panel and by the killing shot's cinematic.
    if (mission_text::ShownNow(pause_Panel) || !mission_text::ShownNow(gamePlayPanel)) return false;
    OnClickPause();
    return true;
}

bool DailyMissionManager::ResumeFromPlayer() {
    if (!mission_text::ShownNow(pause_Panel)) return false;
    OnClickResume();
    return true;
}

void DailyMissionManager::OnClickResume() {
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    Time::SetTimeScale(1);
    Panel_Handler(pause_Panel, gamePlayPanel, true);
}

void DailyMissionManager::OnClickRestart() {
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    Time::SetTimeScale(1);
    mode_scenes::Reload(*this);
    MenuHandoff::isLevel_Manager = false;
}

void DailyMissionManager::OnClickHome() {
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    mode_scenes::Load(mode_scenes::kMainMenu);  // the menu sets the time scale back to 1 when it starts
    MenuHandoff::isLevel_Manager = false;
}

void DailyMissionManager::OnClickNext() {
    PlayButtonSound();
    SceneManager::RequestMemoryCleanup();
    MenuHandoff::isLevel_Manager = true;  // the menu opens on level selection
    mode_scenes::Load(mode_scenes::kMainMenu);
}
