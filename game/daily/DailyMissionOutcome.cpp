// The ends of a daily mission: the killing shot, the victory with its reward, and the failures.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "game/ads/MissionAds.h"
#include "game/cinematics/KillingShot.h"
#include "game/daily/DailyMissionManager.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/MissionPrefs.h"

using namespace vantage;

namespace {
constexpr int kReward = 500;
constexpr float kVictoryPanelSeconds = 0.75f;
constexpr float kFriendlyKillDelay = 1.5f;
constexpr float kTimeOutDelay = 0.25f;
constexpr float kFailPanelDelay = 1;
const std::string kFailedText = "mission Failed";
}  // namespace

// ---- the killing shot -----------------------------------------------------------------------

void DailyMissionManager::StartActionCamera(Transform* hitTransform, Vec3 hitPoint) {
    // Launch reports whether the sequence started; only then is `isActionCamera` raised here, and
    // the victory waits for the sequence to call ShowVictoryPanel.
    if (!killing_shot::Launch(player.Get(), actionCam_Bullet, actionCamera.Get(), hitTransform, hitPoint)) {
        // Without its cinematic the last kill still falls and still wins the mission.
        killing_shot::FallWithoutCinematic(hitTransform);
        ShowVictoryPanel();
        return;
    }
    isActionCamera = true;
}

void DailyMissionManager::PlayActionCameraFireSound() {
    killing_shot::PlayFireSound(aud.Get(), fire_Sound, travel_Sound.Get());
}

void DailyMissionManager::PlayImpactSound() {
    if (AudioSource* impact = impact_Sound.Get()) impact->Play();
}

// ---- victory --------------------------------------------------------------------------------

void DailyMissionManager::ShowVictoryPanel() {
    // Both the end of the cinematic and the fallback in StartActionCamera arrive here, and
    // `outcome_` can refuse the win.
    if (!outcome_.MayWin()) return;
    // Read once, before the store below moves the counter on, so the event and the reward speak of
    // the same mission.
    const int c = Counter();
    Analytics::LogEvent("dailyMission_mode_lvlno_completed_" + std::to_string(c));
    StopRoutine(victoryRoutine_);
    victoryRoutine_ = StartRoutine(DisplayVictoryPanel());
    // Paid the first times through the list only, once per mission played.
    if (!isOnce && c <= int(dailyMissionLevels.size())) {
        // With 5 records, winning at counter 5 stores 6 and pays 500 coins. At 6 the test fails,
        // so nothing is paid and the counter stays at 6.
        mission_prefs::SetInt(CustomPrefs::dailyMissionCounter, c + 1);
        mission_prefs::AddInt(CustomPrefs::game_Coins, kReward);
        isOnce = true;
    }
    // Stops Update from calling Timer, so the clock can't run out behind the victory panels.
    isGameOver = true;
}

Routine DailyMissionManager::DisplayVictoryPanel() {
    Panel_Handler(gamePlayPanel, victory_Panel, true);
    mission_ads::ShowInterstitial();
    co_await WaitSeconds(kVictoryPanelSeconds);
    Panel_Handler(victory_Panel, complete_Panel, true);
}

// ---- failures -------------------------------------------------------------------------------

void DailyMissionManager::InnocentKill() {
    if (!outcome_.StartFailure("a friendly's death")) return;
    if (Text* label = firendly_Kill_Label.Get()) label->text = kFailedText;
    StartRoutine(Fail_Level(friendly_Kill_Panel, kFriendlyKillDelay));
}

void DailyMissionManager::OnlevelFail() {
    if (!outcome_.StartFailure("the end of the countdown")) return;
    // Uses the stored counter, not the layout's index: with 5 records and a counter of 6, the
    // event ends in 6 whichever layout was drawn.
    Analytics::LogEvent("dailyMission_mode_lvlno_failed_" + std::to_string(Counter()));
    if (Text* label = firendly_Kill_Label.Get()) label->text = kFailedText;
    StartRoutine(Fail_Level(friendly_Kill_Panel, kTimeOutDelay));
}

// `panel` and `t` are taken by value, so the coroutine keeps its own copies across the waits. The
// fail panel comes after both waits: 1.5 + 1 = 2.5 s for a friendly's death, 0.25 + 1 = 1.25 s for
// a time-out.
Routine DailyMissionManager::Fail_Level(ObjectHandle panel, float t) {
    co_await WaitSeconds(t);
    Panel_Handler(gamePlayPanel, panel, true);
    mission_ads::ShowInterstitial();
    co_await WaitSeconds(kFailPanelDelay);
    Panel_Handler(panel, fail_Panel, true);
}
