#pragma once
// The controller of the daily mission: a short sniper contract drawn from the scene's prepared
// layouts by the stored counter. It places the player, asks for a number of kills within a
// countdown, hands the last kill to the shot cinematic, and pays 500 coins (advancing the
// counter) the first times through the list. One per scene, reached through `instance`; the
// sniper's characters and the kit's hooks reach it through the mode registry.
//
// Times are seconds of scaled game time: the countdown and the panel waits freeze while paused.
#include <optional>
#include <vector>

#include "engine/audio/ClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "game/cinematics/ActionCameraHost.h"
#include "game/daily/DailyMissionData.h"
#include "game/shared/MissionOutcome.h"
#include "game/shared/ModeRegistry.h"

namespace vantage {
class AudioSource;
class FirstPersonPlayer;
class Text;
class Transform;
}  // namespace vantage
class BulletTimeController;

class DailyMissionManager : public vantage::Component, public ActionCameraHost, public ModeController {
public:
    // ---- fields, in declaration order ----
    static DailyMissionManager* instance;
    vantage::Ref<vantage::FirstPersonPlayer> player;
    /// The player's root object; moved to the layout's start.
    vantage::ObjectHandle player_Object;
    /// One record per layout; entry c - 1 is daily mission c.
    std::vector<DailyMissionData> dailyMissionLevels;
    /// The layouts, same order; each carries a LevelData with the player's start.
    std::vector<vantage::ObjectHandle> Level_Holder;
    /// Weapon id of the chosen record; the player's inventory starts with it.
    int gunForLevel = 0;
    /// Index of the chosen record and layout.
    int activeDailyMission = 0;
    int target_Kills = 0;
    int kills = 0;
    /// Stops the countdown.
    bool isGameOver = false;
    /// The victory reward has been paid.
    bool isOnce = false;
    vantage::ObjectHandle gamePlayPanel;
    vantage::ObjectHandle pause_Panel;
    vantage::ObjectHandle victory_Panel;
    vantage::ObjectHandle complete_Panel;
    vantage::ObjectHandle friendly_Kill_Panel;
    vantage::Ref<vantage::Text> firendly_Kill_Label;
    vantage::ObjectHandle fail_Panel;
    vantage::Ref<vantage::Text> kills_Label;
    vantage::Ref<vantage::Text> timer_Label;
    /// Remaining time in seconds; the scene sets the start value.
    float time_Counter = 0;
    vantage::Ref<BulletTimeController> actionCamera;
    /// A killing-shot sequence is running.
    bool isActionCamera = false;
    vantage::Ref<vantage::AudioSource> aud;
    vantage::ClipRef fire_Sound;
    vantage::Ref<vantage::AudioSource> travel_Sound;
    vantage::Ref<vantage::AudioSource> impact_Sound;
    /// The cinematic bullet (a template with a Bullet).
    vantage::TemplateRef actionCam_Bullet;
    vantage::Ref<vantage::AudioSource> button_Click_Sound;
    vantage::Ref<vantage::AudioSource> gameMusic;
    int min = 0;
    int sec = 0;

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- mission ----
    /// Enemy-death event: one more kill.
    void OnEnemyKilled();
    void StartActionCamera(vantage::Transform* hitTransform, vantage::Vec3 hitPoint) override;
    void PlayActionCameraFireSound() override;
    void PlayImpactSound() override;
    /// Victory, when the killing-shot sequence finishes.
    void ShowVictoryPanel() override;
    /// A friendly character killed: failure after 1.5 s, no analytics event.
    void InnocentKill() override;
    /// Failure by time-out (the countdown's end).
    void OnlevelFail() override;

    // ---- buttons ----
    void OnClickPause();
    void OnClickResume();
    void OnClickRestart();
    void OnClickHome();
    void OnClickNext();

    // ---- steps (public for the scene and for tests) ----
    /// Chooses `activeDailyMission` from the stored counter.
    void DailyMissionProgress();
    /// Shows layout `index` alone, sets the kill target, moves the player to its start.
    void SetUpDailyMission(int index);
    void UpdateKill();
    void SetSound();
    void PlayButtonSound();
    /// One countdown step: the frame's scaled time off, the label, or the time-out.
    void Timer();
    static void Panel_Handler(const vantage::ObjectHandle& panel, const vantage::ObjectHandle& active_Panel,
                              bool state);

    /// The stored counter as this mission uses it: a value below 1 counts as 1.
    int Counter() const;

    // ---- what the cinematic asks of its host ----
    vantage::FirstPersonPlayer* ActionCameraPlayer() const override;
    void SetActionCameraRunning(bool running) override { isActionCamera = running; }

    // ---- what the kit's hooks and the sniper's characters ask through the registry ----
    vantage::FirstPersonPlayer* ModePlayer() const override;
    int StartingWeapon() const override { return gunForLevel; }
    std::optional<vantage::ViewSetup> ModeViewSetup() const override;
    bool KillTargetReached() const override { return target_Kills == kills; }
    bool ActionCameraRunning() const override { return isActionCamera; }
    /// Pauses as the pause button does while the gameplay HUD (and so that button) is shown.
    bool PauseFromPlayer() override;
    /// Resumes as the resume button does while the pause panel is shown.
    bool ResumeFromPlayer() override;

private:
    const DailyMissionData* ChosenRecord() const;
    vantage::Routine DisplayVictoryPanel();
    vantage::Routine Fail_Level(vantage::ObjectHandle panel, float t);

    vantage::RoutineHandle victoryRoutine_;
    MissionOutcome outcome_;
};
