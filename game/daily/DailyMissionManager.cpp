/*
 * Runs one daily mission from the choice of its record to the win or the failure. Awake turns the
 * stored counter into `activeDailyMission`, and that one index selects both the record and the
 * layout, so the two lists must keep the same order. Start then applies the choice; after that,
 * enemy-death events raise `kills` while Update runs the countdown down. `outcome_` is shared by
 * the kill count, the victory and the failures, and decides which ending may go ahead.
 */
#include "game/daily/DailyMissionManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/ui/Text.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/EventHandler.h"
#include "game/shared/GameSound.h"
#include "game/shared/LevelData.h"
#include "game/shared/MissionPrefs.h"
#include "game/shared/MissionSound.h"
#include "game/shared/MissionText.h"

using namespace vantage;

DailyMissionManager* DailyMissionManager::instance = nullptr;

// ---- lifecycle ----------------------------------------------------------------------------

void DailyMissionManager::Awake() {
    // The first controller to wake keeps `instance` and the two registrations. A later one leaves
    // them alone, and OnDestroy tests the same condition so that its end doesn't unregister the
    // first.
    if (!instance) instance = this;
    if (instance == this) {
        ActionCameraHosts::Register(ActionCameraSlot::DailyMission, this);
        ModeRegistry::Register(ModeKind::DailyMission, this);
    }
    // Chosen before anything starts: the player's weapon and view limits read it when they start.
    DailyMissionProgress();
    if (const DailyMissionData* record = ChosenRecord()) gunForLevel = record->gunIndex;
}

void DailyMissionManager::OnEnable() {
    // Paired with OnDisable, so deaths count only while the component is enabled.
    EventHandler::enemyDeath.Subscribe(this, &DailyMissionManager::OnEnemyKilled);
}

void DailyMissionManager::OnDisable() {
    EventHandler::enemyDeath.Unsubscribe(this, &DailyMissionManager::OnEnemyKilled);
}

void DailyMissionManager::OnDestroy() {
    if (instance != this) return;
    instance = nullptr;
    ActionCameraHosts::Unregister(ActionCameraSlot::DailyMission, this);
    ModeRegistry::Unregister(ModeKind::DailyMission, this);
}

void DailyMissionManager::Start() {
    // Zeroed before UpdateKill writes the label, so a count saved in the scene doesn't show.
    kills = 0;
    if (const DailyMissionData* record = ChosenRecord()) target_Kills = record->numberOfEnemies;
    SetUpDailyMission(activeDailyMission);
    UpdateKill();
    SetSound();
    game_sound::FollowOptions(*this);  // the pause panel's options screen sets these volumes
}

void DailyMissionManager::Update() {
    if (!isGameOver) Timer();
}

// ---- the choice of mission ------------------------------------------------------------------

int DailyMissionManager::Counter() const {
    // Below 1 (or no int at all) would come before the first record: it plays as the first mission.
    const int stored = mission_prefs::GetInt(CustomPrefs::dailyMissionCounter, 1);
    if (stored >= 1) return stored;
    Log::Warningf("\"dailyMissionCounter\" {} is below 1: playing the first daily mission", stored);
    return 1;
}

// With 5 records, a counter of 3 picks index 2, and a counter of 6 draws one of 0 to 4. An empty
// list gives index 0, for which ChosenRecord returns null, so its callers must test for that.
void DailyMissionManager::DailyMissionProgress() {
    const int c = Counter();
    const int n = int(dailyMissionLevels.size());
    if (c > n)
        activeDailyMission = n > 0 ? Random::RangeExclusive(0, n) : 0;  // every layout won once: any of them
    else
        activeDailyMission = c - 1;
}

const DailyMissionData* DailyMissionManager::ChosenRecord() const {
    if (activeDailyMission < 0 || size_t(activeDailyMission) >= dailyMissionLevels.size()) return nullptr;
    // Points into the list itself, so it holds only until the list changes.
    return &dailyMissionLevels[size_t(activeDailyMission)];
}

// An index outside both lists hides every layout and leaves the kill target and the player as they
// were. A missing layout, LevelData or start likewise skips the move.
void DailyMissionManager::SetUpDailyMission(int index) {
    for (size_t i = 0; i < Level_Holder.size(); ++i)
        if (GameObject* layout = Level_Holder[i].Get()) layout->SetActive(int(i) == index);
    if (index >= 0 && size_t(index) < dailyMissionLevels.size())
        target_Kills = dailyMissionLevels[size_t(index)].numberOfEnemies;
    GameObject* layout = index >= 0 && size_t(index) < Level_Holder.size() ? Level_Holder[size_t(index)].Get() : nullptr;
    const LevelData* data = layout ? layout->GetComponent<LevelData>() : nullptr;
    const GameObject* spawn = data ? data->player_Spwan_Position.Get() : nullptr;
    if (GameObject* root = player_Object.Get(); root && spawn) root->transform().SetPosition(spawn->transform().Position());
}

std::optional<ViewSetup> DailyMissionManager::ModeViewSetup() const {
    const DailyMissionData* record = ChosenRecord();
    if (!record) return std::nullopt;
    ViewSetup s;
    s.minHorizontal = record->minViewAngle_Horizontal;
    s.maxHorizontal = record->maxViewAngle_Horizontal;
    s.minVertical = record->minViewAngle_Vertical;
    s.maxVertical = record->maxViewAngle_Vertical;
    s.startHorizontal = record->lookView_X;
    s.startVertical = record->lookView_Y;
    return s;
}

FirstPersonPlayer* DailyMissionManager::ModePlayer() const { return player.Get(); }
FirstPersonPlayer* DailyMissionManager::ActionCameraPlayer() const { return player.Get(); }

// ---- kills, countdown, sound ----------------------------------------------------------------

void DailyMissionManager::OnEnemyKilled() {
    kills++;
    // From the last required kill on, the clock running out during the killing shot fails nothing.
    outcome_.CountKills(kills, target_Kills);
    UpdateKill();
}

void DailyMissionManager::UpdateKill() {
    if (Text* label = kills_Label.Get()) label->text = mission_text::KillsText(kills, target_Kills);
}

void DailyMissionManager::Timer() {
    // The test comes before the subtraction, so the frame that uses up the time still updates the
    // label and the failure follows one call later: 0.01 s left minus a 0.02 s frame gives -0.01,
    // which fails on the next Update. Setting `isGameOver` keeps Update from coming here again.
    if (!(time_Counter > 0)) {
        isGameOver = true;
        OnlevelFail();
        return;
    }
    time_Counter -= float(Time::DeltaTime());
    const mission_text::Countdown shown = mission_text::CountdownOf(time_Counter);
    min = shown.min;
    sec = shown.sec;
    if (Text* label = timer_Label.Get()) label->text = shown.text;
}

void DailyMissionManager::SetSound() { mission_sound::SetSound(button_Click_Sound, gameMusic); }

void DailyMissionManager::PlayButtonSound() { mission_sound::PlayButtonSound(button_Click_Sound); }

void DailyMissionManager::Panel_Handler(const ObjectHandle& panel, const ObjectHandle& active_Panel, bool state) {
    mission_text::SwitchPanels(panel, active_Panel, state);
}
