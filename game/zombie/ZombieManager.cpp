#include "game/zombie/ZombieManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/EventHandler.h"
#include "game/shared/GameSound.h"
#include "game/shared/MissionPrefs.h"
#include "game/shared/MissionText.h"
#include "game/shared/ModeScenes.h"

using namespace vantage;

ZombieManager* ZombieManager::instance = nullptr;

namespace {
constexpr float kFirstRespawn = 2;
constexpr float kRespawn = 3;
constexpr float kDeathPanelDelay = 0.25f;
constexpr float kVictoryPanelDelay = 2;
constexpr float kSecondPanelDelay = 1;
constexpr int kTargetStep = 2;
constexpr float kMusicCeiling = 0.5f;
// Whole-unit offsets around a spawn point, so that zombies of one point do not stand in a file.
constexpr int kOffsetLow = -2;
constexpr int kOffsetHigh = 1;
}  // namespace

void ZombieManager::Awake() {
    if (!instance) instance = this;
    if (instance == this) ModeRegistry::Register(ModeKind::Zombie, this);
}

void ZombieManager::OnDestroy() {
    if (instance == this) instance = nullptr;
    ModeRegistry::Unregister(ModeKind::Zombie, this);
}

void ZombieManager::OnEnable() { EventHandler::enemyDeath.Subscribe(this, &ZombieManager::OnZombieDeath); }

void ZombieManager::OnDisable() { EventHandler::enemyDeath.Unsubscribe(this, &ZombieManager::OnZombieDeath); }

int ZombieManager::WaveTarget() {
    const int stored = mission_prefs::GetInt(CustomPrefs::zombieCounter, 0);
    if (stored < 1) return kDefaultWave;
    if (stored > kLargestWave) {
        static bool warned = false;
        if (!warned) Log::Warningf("a wave of {} zombies is too many: playing {}", stored, kLargestWave);
        warned = true;
        return kLargestWave;
    }
    return stored;
}

void ZombieManager::Start() {
    const int target = WaveTarget();
    time_Counter = float(target) * kSecondsPerKill;
    // The wave's own time shows until the first tick (the scene's text is one wave's only).
    if (Text* label = timer_Label.Get()) label->text = mission_text::CountdownOf(time_Counter).text;
    StartRoutine(SpwanDelay(0));
    StartRoutine(gameTimer());
    if (Text* label = objecttiveLabel.Get()) label->text = "Shoot " + std::to_string(target) + " Zombies";
    UpdateKill();
    SetSound();
    game_sound::FollowOptions(*this);  // the pause panel's options screen sets these volumes
}

void ZombieManager::OnZombieDeath() {
    kill_Counter++;
    UpdateKill();
}

void ZombieManager::UpdateKill() {
    if (Text* label = kill_Label.Get()) label->text = fmt::format("{:02}", kill_Counter);
    // A lost wave is not won afterwards by a zombie that falls to a last shot, and a won wave is
    // won once: the victory raises the stored target, which later kills would meet again.
    if (kill_Counter == WaveTarget() && !lost_ && !won_) {
        isGameOver = true;
        OnLevelComplete();
    }
}

void ZombieManager::SetSound() {
    if (AudioSource* click = button_Click_Sound.Get()) click->volume = mission_prefs::GetFloat(CustomPrefs::gameSound);
    if (AudioSource* music = gameMusic.Get())
        music->volume = std::clamp(mission_prefs::GetFloat(CustomPrefs::gameMusic), 0.0f, kMusicCeiling);
}

void ZombieManager::OnlevelFail() {
    // The first failure ends the wave, and a won wave stays won: every later blow at 1 hit point
    // and the countdown after a win would otherwise report the wave lost again.
    if (lost_ || won_) return;
    lost_ = true;
    Analytics::LogEvent("zombie_mode_failed_with_zombie_count" + std::to_string(WaveTarget()));
    StopRoutine(failRoutine_);
    failRoutine_ = StartRoutine(Fail_Level());
}

void ZombieManager::OnLevelComplete() {
    won_ = true;
    Analytics::LogEvent("zombie_mode_completed_with_zombie_count" + std::to_string(WaveTarget()));
    StopRoutine(completeRoutine_);
    completeRoutine_ = StartRoutine(Complete_Level());
}

// ---- spawning -----------------------------------------------------------------------------

GameObject* ZombieManager::SpawnZombie() {
    std::vector<GameObject*> points;
    for (const ObjectHandle& h : spwanPoints)
        if (GameObject* p = h.Get()) points.push_back(p);
    if (zombies.empty() || points.empty()) return nullptr;
    const TemplateRef& kind = zombies[size_t(Random::RangeExclusive(0, int(zombies.size())))];
    Vec3 at = points[size_t(Random::RangeExclusive(0, int(points.size())))]->transform().Position();
    at.x += float(Random::RangeInclusive(kOffsetLow, kOffsetHigh));
    at.z += float(Random::RangeInclusive(kOffsetLow, kOffsetHigh));
    const Quat facing = points[size_t(Random::RangeExclusive(0, int(points.size())))]->transform().Rotation();
    GameObject* zombie = Templates::Instantiate(kind, at, facing);
    if (!zombie) return nullptr;
    // Numbered in spawn order, so that a zombie can be told apart in scripts and logs.
    zombie->SetName(fmt::format("Zombie{:02}", ++spawned_));
    if (FirstPersonPlayer* p = player.Get()) {
        // Turned about the vertical only: the body stands upright whatever the player's height.
        Vec3 target = p->transform().Position();
        target.y = at.y;
        if (glm::length(target - at) > 1e-4f) zombie->transform().LookAt(target);
    }
    return zombie;
}

Routine ZombieManager::SpwanDelay(float delay) {
    co_await WaitSeconds(delay);
    SpawnZombie();
    if (isGameOver) co_return;
    // The chain re-arms itself: from the second link on the handle names the routine running
    // here, which ends right after starting its successor (so it is not stopped from inside).
    const float next = spwanRoutine.Empty() ? kFirstRespawn : kRespawn;
    spwanRoutine = StartRoutine(SpwanDelay(next));
}

// ---- countdown ----------------------------------------------------------------------------

Routine ZombieManager::gameTimer() {
    while (true) {
        co_await WaitSeconds(1);
        if (!(time_Counter > 0)) break;
        time_Counter -= 1;
        const mission_text::Countdown shown = mission_text::CountdownOf(time_Counter);
        min = shown.min;
        sec = shown.sec;
        if (Text* label = timer_Label.Get()) label->text = shown.text;
        if (isLevelCompleted) co_return;
    }
    StopRoutine(spwanRoutine);
    isGameOver = true;
    if (!isLevelCompleted) OnlevelFail();
}

// ---- ends of the wave ---------------------------------------------------------------------

Routine ZombieManager::Fail_Level() {
    co_await WaitSeconds(kDeathPanelDelay);
    Panel_Handler(gameplay_Hud, died_Panel, true);
    co_await WaitSeconds(kSecondPanelDelay);
    Panel_Handler(died_Panel, fail_Panel, true);
}

Routine ZombieManager::Complete_Level() {
    co_await WaitSeconds(kVictoryPanelDelay);
    Panel_Handler(gameplay_Hud, victory_Panel, true);
    mission_prefs::SetInt(CustomPrefs::zombieCounter, WaveTarget() + kTargetStep);
    co_await WaitSeconds(kSecondPanelDelay);
    isLevelCompleted = true;
    Panel_Handler(victory_Panel, complete_Panel, true);
}

// ---- buttons ------------------------------------------------------------------------------

void ZombieManager::OnClickPause() {
    if (AdsEngine::AdsManager* ads = AdsEngine::AdsManager::Instance()) ads->ShowInterstitial();
    Panel_Handler(gameplay_Hud, pause_Panel, true);
    Time::SetTimeScale(0);
}

void ZombieManager::OnClickResume() {
    Panel_Handler(pause_Panel, gameplay_Hud, true);
    Time::SetTimeScale(1);
}

void ZombieManager::OnClickRestart() {
    SceneManager::RequestMemoryCleanup();
    mode_scenes::Reload(*this);
}

void ZombieManager::OnClickMenu() {
    SceneManager::RequestMemoryCleanup();
    mode_scenes::Load(mode_scenes::kMainMenu);
}

bool ZombieManager::PauseFromPlayer() {
    // The HUD is hidden by every panel: no pause over the pause, victory or failure panels.
    if (mission_text::ShownNow(pause_Panel) || !mission_text::ShownNow(gameplay_Hud)) return false;
    OnClickPause();
    return true;
}

bool ZombieManager::ResumeFromPlayer() {
    if (!mission_text::ShownNow(pause_Panel)) return false;
    OnClickResume();
    return true;
}

void ZombieManager::Panel_Handler(const ObjectHandle& panel, const ObjectHandle& active_Panel, bool state) {
    mission_text::SwitchPanels(panel, active_Panel, state);
}
