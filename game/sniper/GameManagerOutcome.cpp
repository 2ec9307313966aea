// The ends of a mission: the victory with its reward and unlock, and the failures.
#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "game/shared/CustomPrefs.h"
#include "game/sniper/GameManager.h"
#include "game/ads/MissionAds.h"
#include "game/shared/MissionPrefs.h"

using namespace vantage;

namespace {
constexpr int kLastLevel = 20;
constexpr int kLevelsPerChapter = 5;
constexpr int kVictoryReward = 500;
constexpr int kHeadshotReward = 100;
constexpr float kVictoryPanelSeconds = 0.75f;
constexpr float kFriendlyKillDelay = 1.5f;
constexpr float kDeathDelay = 0.25f;
constexpr float kFailPanelDelay = 1;

std::string ActiveLevelText() { return std::to_string(mission_prefs::GetInt(CustomPrefs::active_Level)); }
}  // namespace

// ---- victory ------------------------------------------------------------------------------

void GameManager::ShowVictoryPanel() {
    // Nothing below runs once MayWin refuses, so a refused win neither pays nor unlocks.
    if (!outcome_.MayWin()) return;
    isLevelCompelte = true;
    // isOnce lets only the first win in this scene unlock, pay, show the ad and log. A repeated
    // call merely restarts the panel routine. UnlockLevel leaves active_Level alone, so the logged
    // event names the level just won.
    if (isOnce) {
        UnlockLevel();
        GameReward();
        mission_ads::ShowInterstitial();
        Analytics::LogEvent("sniper_mode_lvlno_completed" + ActiveLevelText());
        isOnce = false;
    }
    StopRoutine(victoryRoutine_);
    victoryRoutine_ = StartRoutine(DisplayVictoryPanel());
}

// Only winning the newest unlocked level, or a later one, moves progress on. With active 5 and
// unlocked 5, both are multiples of 5, so a chapter opens and the unlocked level becomes 6.
// Winning 7 with 7 unlocked opens level 8 and no chapter.
void GameManager::UnlockLevel() {
    const int a = mission_prefs::GetInt(CustomPrefs::active_Level);
    const int u = mission_prefs::GetInt(CustomPrefs::unlock_Level);
    if (a >= kLastLevel) return;  // the last level unlocks nothing
    if (a < u) return;            // nor does a replay
    if (a % kLevelsPerChapter == 0 && u % kLevelsPerChapter == 0)
        mission_prefs::AddInt(CustomPrefs::unlock_Chapters, 1);
    // The three counters step together, after both values above were read, so the chapter test
    // sees the state before the win.
    for (const std::string* key : {&CustomPrefs::unlock_Level, &CustomPrefs::level_Progress, &CustomPrefs::level_To_Play})
        mission_prefs::AddInt(*key, 1);
}

void GameManager::GameReward() {
    // The first win ends the tutorial for good: at 1 the weapon hooks stop passing the fire and
    // zoom controls to the mission.
    if (mission_prefs::GetInt(CustomPrefs::isTutorial) != 1) mission_prefs::SetInt(CustomPrefs::isTutorial, 1);
    // Each counted headshot adds 100, so two make 500 + 200 = 700. Replays are paid as well, since
    // only unlocking looks at the level number.
    const int reward = kVictoryReward + kHeadshotReward * headShotCounter;
    if (Text* label = reward_Label.Get()) label->text = std::to_string(reward);
    if (Text* label = rewardBreakdownLabel.Get()) label->text = RewardBreakdown(headShotCounter);
    mission_prefs::AddInt(CustomPrefs::game_Coins, reward);
}

// Must use the same sum as GameReward, or the text and the coins paid would disagree. Two
// headshots read "500 + 2 headshots × 100 = 700"; zero or fewer give the short form.
std::string GameManager::RewardBreakdown(int headshots) {
    const int total = kVictoryReward + kHeadshotReward * headshots;
    if (headshots <= 0) return fmt::format("{} for the mission, no headshots", kVictoryReward);
    return fmt::format("{} + {} headshot{} \u00D7 {} = {}", kVictoryReward, headshots, headshots == 1 ? "" : "s",
                       kHeadshotReward, total);
}

Routine GameManager::DisplayVictoryPanel() {
    Panel_Handler(gameplay_Hud, victory_Panel, true);
    co_await WaitSeconds(kVictoryPanelSeconds);
    mission_ads::ShowSmallBanner("center");
    // The number of records decides here, not kLastLevel: with 20 records, level 19 still gets
    // complete_Panel and level 20 gets allLevel_complete_Panel.
    const bool moreLevels = mission_prefs::GetInt(CustomPrefs::active_Level) < int(level_Data.size());
    Panel_Handler(victory_Panel, moreLevels ? complete_Panel : allLevel_complete_Panel, true);
}

// ---- failures -----------------------------------------------------------------------------

void GameManager::InnocentKill(const std::string& reason) {
    if (!outcome_.StartFailure(reason.c_str())) return;
    if (Text* label = firendly_Kill_Label.Get()) label->text = reason;
    StartRoutine(Fail_Level(friendly_Kill_Panel, kFriendlyKillDelay));
}

void GameManager::OnlevelFail() {
    if (!outcome_.StartFailure("the player's death")) return;
    Analytics::LogEvent("sniper_mode_lvlno_failed_" + ActiveLevelText());
    StartRoutine(Fail_Level(died_Panel, kDeathDelay));
}

// Shows the panel for the cause first and the common fail_Panel one second later. A friendly kill
// therefore reaches fail_Panel after 1.5 + 1 = 2.5 s, a death after 0.25 + 1 = 1.25 s.
Routine GameManager::Fail_Level(ObjectHandle panel, float firstDelay) {
    co_await WaitSeconds(firstDelay);
    mission_ads::ShowInterstitial();
    // A later failure over the final panel shows nothing behind it.
    GameObject* finalPanel = fail_Panel.Get();
    if (finalPanel && finalPanel->ActiveInHierarchy())
        Panel_Handler(gameplay_Hud, ObjectHandle(), true);
    else
        Panel_Handler(gameplay_Hud, panel, true);
    co_await WaitSeconds(kFailPanelDelay);
    Panel_Handler(panel, fail_Panel, true);
    Log::Message("Failed TO Kill");
}
