#pragma once
// The controller of one sniper mission. The mission scene holds all 20 levels, each under its own
// root; the controller enables the level to play, puts the player at its spawn point, runs the
// countdown and the first-mission tutorial, counts kills, and shows the victory panels (with the
// reward and the next level unlocked) or the failure panels. One per scene, reached through
// `GameManager::instance`; enemies, the health display, the kit's hooks and the shot cinematic
// go through that static and skip what needs a controller when it is null.
//
// Times are seconds of scaled game time: the waits freeze while the game is paused.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "game/cinematics/ActionCameraHost.h"
#include "game/shared/MissionOutcome.h"
#include "game/shared/ModeRegistry.h"
#include "game/sniper/LevelDataManager.h"

namespace vantage {
class FirstPersonPlayer;
class Text;
class Transform;
}  // namespace vantage
class BulletTimeController;

class GameManager : public vantage::Component, public ActionCameraHost, public ModeController {
public:
    // ---- fields, in declaration order ----
    /// Headshots scored in this mission (the hit dispatch adds them).
    int headShotCounter = 0;
    /// The live mission controller, or nullptr.
    static GameManager* instance;
    vantage::ObjectHandle player_Object;
    vantage::Ref<vantage::FirstPersonPlayer> _player;
    /// One record per level in global order: entry n - 1 is level n.
    std::vector<LevelDataManager> level_Data;
    /// One root per level, same order; each carries a LevelData.
    std::vector<vantage::ObjectHandle> Level_Holder;
    vantage::ObjectHandle gameplay_Hud;
    vantage::ObjectHandle pause_Panel;
    vantage::ObjectHandle victory_Panel;
    vantage::ObjectHandle complete_Panel;
    vantage::ObjectHandle allLevel_complete_Panel;
    vantage::ObjectHandle died_Panel;
    vantage::ObjectHandle friendly_Kill_Panel;
    vantage::Ref<vantage::Text> firendly_Kill_Label;
    vantage::ObjectHandle fail_Panel;
    vantage::Ref<vantage::Text> kills_Label;
    vantage::Ref<vantage::Text> timer_Label;
    vantage::Ref<vantage::Text> reward_Label;
    /// Remaining mission time in seconds.
    float time_Counter = 0;
    vantage::ObjectHandle tutorialPanel;
    std::vector<vantage::ObjectHandle> fireButton;
    std::vector<vantage::ObjectHandle> fireGlow;
    vantage::ObjectHandle zoomButton;
    std::vector<vantage::ObjectHandle> zoomGlow;
    vantage::Ref<BulletTimeController> actionCamera;
    /// True while the killing-shot cinematic runs.
    bool isActionCamera = false;
    vantage::Ref<vantage::AudioSource> aud;
    vantage::ClipRef fire_Sound;
    vantage::Ref<vantage::AudioSource> travel_Sound;
    vantage::Ref<vantage::AudioSource> impact_Sound;
    /// The cinematic bullet (a template with a Bullet).
    vantage::TemplateRef actionCam_Bullet;
    vantage::TemplateRef blood_Splatter;
    vantage::TemplateRef blood_Wound;
    vantage::Ref<vantage::AudioSource> button_Click_Sound;
    vantage::Ref<vantage::AudioSource> gameMusic;
    int target_Kills = 0;
    int kills = 0;
    /// True until the victory has been paid.
    bool isOnce = false;
    bool isGameOver = false;
    bool isGamePaused = false;
    /// Set by an escaping enemy so that an escape fails the mission once.
    bool isGameFailed = false;
    int debugLevelNo = 1;
    int min = 0;
    int sec = 0;
    bool isLevelCompelte = false;
    /// Shows how the reward was made up ("500 + 2 headshots × 100 = 700") beside `reward_Label`.
    vantage::Ref<vantage::Text> rewardBreakdownLabel;

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // ---- mission ----
    /// Enemy-death event: one more kill.
    void EnemyDied();
    void OnClickTutorialZoom();
    void OnClickTutorialFire();
    /// The last kill: the cinematic bullet flies from the muzzle to `hitPoint` on body part
    /// `hitTransform` and the sequencer films it.
    void StartActionCamera(vantage::Transform* hitTransform, vantage::Vec3 hitPoint);
    void PlayActionCameraFireSound() override;
    void PlayImpactSound() override;
    /// Victory handling, once the cinematic has ended.
    void ShowVictoryPanel() override;
    /// Failure with a reason shown on the friendly-kill panel.
    void InnocentKill(const std::string& reason);
    /// Failure by the player's death.
    void OnlevelFail();
    /// Whether the kill just counted wins the mission: it makes `kills` reach `target_Kills`
    /// and the mission has not failed before it. The dying enemy asks this to start the cinematic.
    bool IsWinningKill() const { return kills == target_Kills && !outcome_.Failed(); }
    /// The last required kill has been made: no failure of this mission runs any more.
    bool IsWon() const { return outcome_.Won(); }
    /// A failure has started: no victory follows.
    bool HasFailed() const { return outcome_.Failed(); }

    // ---- buttons ----
    void OnClickPause();
    void OnClickResume();
    void OnClickRestart();
    void OnClickHome();
    void OnClickNext();

    // ---- blood ----
    /// A wound decal at `hit_position`, attached to `hit_transform`.
    void DrawBloodImpact(vantage::Transform* hit_transform, vantage::Vec3 hit_position);
    /// A blood splatter at `Hit_Point` with the rotation of `hitPosition`.
    void ShowBlood(vantage::Transform* hitPosition, vantage::Vec3 Hit_Point);

    // ---- steps (public for the scene's buttons and for tests) ----
    /// Enables level root `i` alone, sets the target, moves the player to the spawn point.
    void Set_UP_Level(int i);
    void SetSound();
    void PlayButtonSound();
    void UpdateKill();
    void ManageTutorial();
    void UnlockLevel();
    void GameReward();
    /// Hides `panel` when `state` is true (shows it otherwise) and shows `activePanel` as `state`.
    static void Panel_Handler(const vantage::ObjectHandle& panel, const vantage::ObjectHandle& activePanel,
                              bool state);

    /// "500 + 2 headshots × 100 = 700" (and the plain forms for none and one).
    static std::string RewardBreakdown(int headshots);

    /// The level index start plays: stored "active_Level" - 1, or 0 (with a warning, once) when
    /// the stored number names no level of this scene.
    int LevelIndexToPlay() const;

    // ---- what the cinematic asks of its host ----
    vantage::FirstPersonPlayer* ActionCameraPlayer() const override;
    void SetActionCameraRunning(bool running) override { isActionCamera = running; }

    // ---- what the other modes ask of the mission through the registry ----
    vantage::FirstPersonPlayer* ModePlayer() const override { return _player.Get(); }
    /// Pauses as the pause button does while the gameplay HUD (and so that button) is shown.
    bool PauseFromPlayer() override;
    /// Resumes as the resume button does while the pause panel is shown.
    bool ResumeFromPlayer() override;

private:
    vantage::Routine CountDown();
    vantage::Routine DisplayVictoryPanel();
    vantage::Routine Fail_Level(vantage::ObjectHandle panel, float firstDelay);
    void ShowTime();

    vantage::RoutineHandle countDown_;
    mutable bool warnedOfLevel_ = false;
    vantage::RoutineHandle victoryRoutine_;
    MissionOutcome outcome_;
};
