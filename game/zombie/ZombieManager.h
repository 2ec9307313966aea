#pragma once
// The controller of one zombie wave. Zombies flicker in at random spawn points, one at once, a
// second 2 s later and then one every 3 s, and come for the player; the wave asks for the stored
// "zombieCounter" kills within 5 s per kill. Reaching the count wins (the next wave asks for 2
// more), the countdown's end or the player's death loses. One per scene, reached through
// `ZombieManager::instance` (and the mode registry, for the health display and the kit's hooks).
//
// Times are seconds of scaled game time: the pause (time scale 0) freezes spawning, the
// countdown and the panel routines alike.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"
#include "game/shared/ModeRegistry.h"

namespace vantage {
class FirstPersonPlayer;
class Text;
}  // namespace vantage

class ZombieManager : public vantage::Component, public ModeController {
public:
    /// The wave asks for this many kills when the stored counter is missing or below 1.
    static constexpr int kDefaultWave = 10;
    /// A stored counter above this is taken as this (with a warning).
    static constexpr int kLargestWave = 1000;
    static constexpr float kSecondsPerKill = 5;

    // ---- fields, in declaration order ----
    static ZombieManager* instance;
    vantage::Ref<vantage::FirstPersonPlayer> player;
    bool isGameOver = false;
    std::vector<vantage::TemplateRef> zombies;
    std::vector<vantage::ObjectHandle> spwanPoints;
    vantage::Ref<vantage::Text> timer_Label;
    /// Remaining seconds.
    float time_Counter = 0;
    vantage::Ref<vantage::Text> kill_Label;
    int kill_Counter = 0;
    vantage::ObjectHandle gameplay_Hud;
    vantage::ObjectHandle pause_Panel;
    vantage::ObjectHandle victory_Panel;
    vantage::ObjectHandle complete_Panel;
    vantage::ObjectHandle died_Panel;
    vantage::ObjectHandle fail_Panel;
    vantage::Ref<vantage::Text> objecttiveLabel;
    vantage::Ref<vantage::AudioSource> button_Click_Sound;
    vantage::Ref<vantage::AudioSource> gameMusic;
    vantage::RoutineHandle spwanRoutine;
    int min = 0;
    int sec = 0;
    bool isLevelCompleted = false;

    // ---- lifecycle ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

    // ---- the wave ----
    /// Enemy-death event: one more kill.
    void OnZombieDeath();
    void UpdateKill();
    void SetSound();
    /// The wave is lost: the first call ends it, later ones (more blows, the countdown) do nothing.
    void OnlevelFail() override;
    void OnLevelComplete();
    /// Creates one zombie from a random template at a random spawn point (nullptr without either),
    /// named Zombie01, Zombie02, ... in spawn order.
    vantage::GameObject* SpawnZombie();
    /// The kills this wave asks for: the stored counter, kept within 1..kLargestWave.
    static int WaveTarget();

    // ---- buttons ----
    void OnClickPause();
    void OnClickResume();
    void OnClickRestart();
    void OnClickMenu();
    static void Panel_Handler(const vantage::ObjectHandle& panel, const vantage::ObjectHandle& active_Panel,
                              bool state);

    // ---- what the other modes ask of the wave through the registry ----
    vantage::FirstPersonPlayer* ModePlayer() const override { return player.Get(); }
    int StartingWeapon() const override { return 1; }
    /// Escape or the pad's Start in play pauses a running wave (as the pause button does).
    bool PauseFromPlayer() override;
    /// Escape, Start or B on the pause panel resume it.
    bool ResumeFromPlayer() override;

    /// Whether the wave has been lost (the failure routine has started).
    bool IsLost() const { return lost_; }

private:
    vantage::Routine SpwanDelay(float delay);
    vantage::Routine gameTimer();
    vantage::Routine Fail_Level();
    vantage::Routine Complete_Level();

    vantage::RoutineHandle failRoutine_;
    vantage::RoutineHandle completeRoutine_;
    bool lost_ = false;
    bool won_ = false;
    int spawned_ = 0;
};
