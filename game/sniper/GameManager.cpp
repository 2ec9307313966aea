/*
 * Sets up the chosen level, then lets two things drive the mission: enemyDeath events, which raise
 * the kill count and feed outcome_, and a coroutine that takes the clock down second by second and
 * fails the mission when it runs out. Awake publishes the controller through the static and two
 * registries; Start then turns the stored level number into an index, switches the level roots and
 * starts the clock. Tutorial clicks swap the zoom and fire prompts while the stored flag says it
 * is not done. Disabling or destroying the controller takes the registrations back.
 */
#include "game/sniper/GameManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/EventHandler.h"
#include "game/shared/GameSound.h"
#include "game/shared/MissionSound.h"
#include "game/shared/MissionText.h"
#include "game/shared/LevelData.h"
#include "game/shared/MissionPrefs.h"

using namespace vantage;

// Non-owning: the first controller to awake sets it and teardown resets it to null, so users have
// to test it.
GameManager* GameManager::instance = nullptr;

// ---- lifecycle ----------------------------------------------------------------------------

void GameManager::Awake() {
    isOnce = true;
    // A later controller leaves the first in place and stays out of both registries.
    if (!instance) instance = this;
    if (instance == this) {
        ActionCameraHosts::Register(ActionCameraSlot::Mission, this);
        ModeRegistry::Register(ModeKind::Sniper, this);
    }
    // Until the main menu is built, going "home" plays the mission again.
    if (SceneManager* scenes = SceneManager::Instance()) scenes->SetFallback("MainMenu", "Sniper_Mode");
}

void GameManager::OnEnable() { EventHandler::enemyDeath.Subscribe(this, &GameManager::EnemyDied); }

void GameManager::OnDisable() {
    EventHandler::enemyDeath.Unsubscribe(this, &GameManager::EnemyDied);
    // The next mission scene registers its own controller.
    if (GameManager* registered = instance) {
        // Cleared before the destroy call, so code that runs during the teardown finds null; the
        // local pointer still serves the calls below.
        instance = nullptr;
        ActionCameraHosts::Unregister(ActionCameraSlot::Mission, registered);
        ModeRegistry::Unregister(ModeKind::Sniper, registered);
        // A controller whose object is already on its way out is destroyed with it.
        if (!registered->gameObject().IsDestroying()) Runtime::Get().GetWorld().Destroy(registered);
    }
}

void GameManager::OnDestroy() {
    // Another controller may hold the static by now, so it is cleared only while it still points
    // here.
    if (instance == this) instance = nullptr;
    ActionCameraHosts::Unregister(ActionCameraSlot::Mission, this);
    ModeRegistry::Unregister(ModeKind::Sniper, this);
}

void GameManager::Start() {
    headShotCounter = 0;
    Set_UP_Level(LevelIndexToPlay());
    SetSound();
    game_sound::FollowOptions(*this);  // the pause panel's options screen sets these volumes
    ManageTutorial();
    countDown_ = StartRoutine(CountDown());
}

FirstPersonPlayer* GameManager::ActionCameraPlayer() const { return _player.Get(); }

// ---- level --------------------------------------------------------------------------------

int GameManager::LevelIndexToPlay() const {
    // Stored numbers count from 1 and indexes from 0: with 20 levels a stored 3 gives index 2,
    // while 0 or 21 gives index 0 and a warning.
    const int stored = mission_prefs::GetInt(CustomPrefs::active_Level);
    // The shorter list sets the limit, so an accepted number is valid in both. If either is empty
    // the limit is 0 and the fallback index 0 may be out of range, which Set_UP_Level checks for.
    const int levels = int(std::min(level_Data.size(), Level_Holder.size()));
    if (stored >= 1 && stored <= levels) return stored - 1;
    if (!warnedOfLevel_)
        Log::Warningf("\"active_Level\" {} names no level of this scene (1..{}): playing level 1", stored, levels);
    warnedOfLevel_ = true;
    return 0;
}

// An index outside both lists turns every root off, keeps the former target_Kills and leaves the
// player in place.
void GameManager::Set_UP_Level(int i) {
    for (size_t j = 0; j < Level_Holder.size(); ++j)
        if (GameObject* root = Level_Holder[j].Get()) root->SetActive(int(j) == i);
    if (i >= 0 && size_t(i) < level_Data.size()) target_Kills = level_Data[size_t(i)].enemyCount;
    // Any link from root to LevelData to spawn object can be null, and then the player is not
    // moved. Only the position is taken over, not the rotation.
    GameObject* player = player_Object.Get();
    GameObject* root = i >= 0 && size_t(i) < Level_Holder.size() ? Level_Holder[size_t(i)].Get() : nullptr;
    LevelData* level = root ? root->GetComponent<LevelData>() : nullptr;
    GameObject* spawn = level ? level->player_Spwan_Position.Get() : nullptr;
    if (player && spawn) player->transform().SetPosition(spawn->transform().Position());
    UpdateKill();
}

// ---- sound --------------------------------------------------------------------------------

void GameManager::SetSound() { mission_sound::SetSound(button_Click_Sound, gameMusic); }

void GameManager::PlayButtonSound() { mission_sound::PlayButtonSound(button_Click_Sound); }

// ---- kills --------------------------------------------------------------------------------

void GameManager::EnemyDied() {
    // Raised first, because the calls below read it. With target_Kills at 3, the third death makes
    // IsWinningKill true unless the mission has failed; a fourth makes it false again.
    kills++;
    // From the last required kill on, the escape of a fleeing target or the clock cannot fail it.
    outcome_.CountKills(kills, target_Kills);
    UpdateKill();
}

void GameManager::UpdateKill() {
    if (Text* label = kills_Label.Get()) label->text = mission_text::KillsText(kills, target_Kills);
}

// ---- tutorial -----------------------------------------------------------------------------

namespace {
void ShowAll(const std::vector<ObjectHandle>& objects, bool shown) {
    for (const ObjectHandle& h : objects)
        if (GameObject* o = h.Get()) o->SetActive(shown);
}
void Show(const ObjectHandle& h, bool shown) {
    if (GameObject* o = h.Get()) o->SetActive(shown);
}
// Any stored value other than 1 counts as not done.
bool TutorialDone() { return mission_prefs::GetInt(CustomPrefs::isTutorial) == 1; }
}  // namespace

void GameManager::ManageTutorial() {
    if (TutorialDone()) {
        Show(tutorialPanel, false);
        ShowAll(zoomGlow, false);
        ShowAll(fireGlow, false);
        return;
    }
    Show(tutorialPanel, true);
    // With the fire buttons hidden, zoom is the only step on offer; OnClickTutorialZoom brings the
    // first of them back.
    ShowAll(fireButton, false);
    Show(zoomButton, true);
    ShowAll(zoomGlow, true);
}

void GameManager::OnClickTutorialZoom() {
    if (TutorialDone()) return;
    ShowAll(zoomGlow, false);
    Show(zoomButton, false);  // one prompt at a time: the zoom's gives way to the shot's
    // Just the first fire button returns, whereas hiding covers the whole list; front() on an
    // empty vector would be undefined.
    if (!fireButton.empty()) Show(fireButton.front(), true);
    ShowAll(fireGlow, true);
}

void GameManager::OnClickTutorialFire() {
    if (TutorialDone()) return;
    ShowAll(zoomGlow, false);
    ShowAll(fireButton, false);
}

// ---- countdown ----------------------------------------------------------------------------

Routine GameManager::CountDown() {
    while (true) {
        // The wait comes first: from 2 the clock shows 1 after one second and 0 after two, and
        // time is over at the third.
        co_await WaitSeconds(1);
        // Tested after the wait, since the level may have been completed during it.
        if (isLevelCompelte) co_return;
        // The negated test also ends the countdown on a NaN, which a plain "<= 0" would let
        // through.
        if (!(time_Counter > 0)) {
            // A mission already marked over is not failed again by the clock.
            if (!isGameOver) InnocentKill("Time Over");
            isGameOver = true;
            co_return;
        }
        time_Counter -= 1;
        ShowTime();
    }
}

void GameManager::ShowTime() {
    const mission_text::Countdown shown = mission_text::CountdownOf(time_Counter);
    // The fields are updated even when there is no label to show them.
    min = shown.min;
    sec = shown.sec;
    if (Text* label = timer_Label.Get()) label->text = shown.text;
}

// ---- panels -------------------------------------------------------------------------------

void GameManager::Panel_Handler(const ObjectHandle& panel, const ObjectHandle& activePanel, bool state) {
    // Uses no member, so it works without a live controller.
    mission_text::SwitchPanels(panel, activePanel, state);
}
