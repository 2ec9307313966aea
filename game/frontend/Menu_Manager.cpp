/*
 * Runs the menu scene from its setup to its end and holds the steps its screens share. Awake
 * undoes what a mode left behind and loads the daily timer; Start fills in the first-run settings
 * and then builds the screens from the store. Update keeps the countdown moving and turns Escape
 * or the back button into the quit dialog. Balances and volumes live in the store, and the labels
 * and sliders are refreshed from it.
 */
#include "game/frontend/Menu_Manager.h"

#include <initializer_list>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/services/Config.h"
#include "game/frontend/AdsBridge.h"
#include "game/frontend/MenuHelpers.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/GameSound.h"

using namespace vantage;

Menu_Manager::Menu_Manager() {
    // The period is a configuration value; a scene that sets the field overrides it.
    MinutesToRecover = Config::GetFloat("daily.minutesToRecover", float(MinutesToRecover));
}

void Menu_Manager::Awake() {
    // A mode may have left the game slowed or paused, with the cursor locked.
    Time::SetTimeScale(1.0f);
    Input::SetCursorLocked(false);
    Input::SetCursorVisible(true);
    // Must come before Start, where CalculateLifeRecovery measures the elapsed time from this
    // value.
    LoadRecoveryStart();
    GameData.RefreshChapters();
}

void Menu_Manager::Start() {
    CheckUserCountry();
    // Seconds still to wait, or 0 when the mission is available; Update counts them down once
    // calculateSteps is set.
    secondsToNextLife = CalculateLifeRecovery();
    calculateSteps = true;
    // Has to precede the reads below: on a first visit the unlocked chapter would otherwise come
    // back as 0 instead of 1.
    InitilizeGame();
    DoProfiling();
    Tutorial();
    UnLockZombieMode();
    GameData.RefreshChapters();
    // Set ahead of GetLevelToPlay, which shows the next level to play when active_Chapter equals
    // the unlocked chapter.
    chapterCounter = active_Chapter = menu::GetInt(CustomPrefs::unlock_Chapters);
    UpdateCash();
    UpdateCoins();
    // The store counts weapons from 1, the list from 0.
    UpdateGunSpecs(menu::GetInt(CustomPrefs::selected_Weapon) - 1);
    GetLevelToPlay(menu::GetInt(CustomPrefs::unlock_Chapters));
    ManagerChapters(chapterCounter);
    ManageActiveLevel(level_Counter);
    if (isLevel_Manager) {
        menu::Show(main_Panel, false);
        menu::Show(level_Selection_Panel, true);
    }
    SetSound();
    game_sound::FollowOptions(*this);  // the options screen's volumes are these
    // Read, not applied: the platform keeps its start-up level until the player picks one.
    (void)menu::GetInt(CustomPrefs::gameQuality);
    AdsBridge::ShowSmallBanner("center");
}

void Menu_Manager::Update() {
    if (calculateSteps) {
        StepRecoveryTime();
        UpdateTimerLabels();
    }
    // Opening the dialog hides main_Panel, so a key still held in the next frame doesn't trigger
    // this again.
    if ((Input::GetKey(Key::Escape) || Input::BackPressed()) && menu::IsShown(main_Panel) && !DialogShown()) {
        menu::Show(main_Panel, false);
        menu::Show(quit_Panel, true);
    }
}

// Writes the start of the wait back, so that the next visit's LoadRecoveryStart picks it up.
void Menu_Manager::OnDestroy() { SaveTimer(); }

bool Menu_Manager::DialogShown() const {
    // The panels that open over the main panel while it stays shown below them.
    for (const ObjectHandle& dialog : {quit_Panel, logingPanel, npaPanel, modeUnavailable_Panel, PurchaseWeaponPanel,
                                       InsufficientCoinPanel, lock_Panel, level_Lock_Panel, loading_Panel})
        if (menu::IsShown(dialog)) return true;
    return false;
}

// With state true, hides the first panel and shows the second, which is how the menu's buttons use
// it; false does the reverse.
void Menu_Manager::Panel_Handler(ObjectHandle panel, ObjectHandle active_Panel, bool state) {
    menu::Show(panel, !state);
    menu::Show(active_Panel, state);
}

void Menu_Manager::InitilizeGame() {
    // Without this guard each visit would reset progress, coins and volumes to the starting
    // values.
    if (menu::GetInt(CustomPrefs::game_Init) == 1) return;
    menu::SetInt(CustomPrefs::isTutorial, 0);
    menu::SetInt(CustomPrefs::gameQuality, 1);
    menu::SetInt(CustomPrefs::unlock_Chapters, 1);
    menu::SetInt(CustomPrefs::active_Level, 1);
    menu::SetInt(CustomPrefs::level_To_Play, 1);
    menu::SetInt(CustomPrefs::unlock_Level, 1);
    menu::SetInt(CustomPrefs::level_Progress, 0);
    menu::SetInt(CustomPrefs::selected_Weapon, 1);
    menu::SetInt(CustomPrefs::game_Cash, 10);
    menu::SetInt(CustomPrefs::game_Coins, 500);
    menu::SetInt(CustomPrefs::game_Init, 1);
    menu::SetInt(CustomPrefs::selected_Weapon, 1);
    menu::SetFloat(CustomPrefs::gameSound, 1.0f);
    menu::SetFloat(CustomPrefs::gameMusic, 0.75f);
    // The first weapon is owned from the start, to match the selected_Weapon of 1.
    menu::SetInt(CustomPrefs::WeaponUnlockKey(1), 1);
    menu::SetInt(CustomPrefs::zombieCounter, 10);
    menu::SetInt(CustomPrefs::dailyMissionCounter, 1);
}

// Sets each hint both ways, so hints the scene left on are hidden once isTutorial is 1.
void Menu_Manager::Tutorial() {
    const bool done = menu::GetInt(CustomPrefs::isTutorial) == 1;
    for (const ObjectHandle& hint : tutorial_Panel) menu::Show(hint, !done);
}

void Menu_Manager::OnClickPlay() {
    AdsBridge::ShowInterstitial();
    PlayButtonSound();
    Panel_Handler(main_Panel, mode_Selection_Panel, true);
    UpdateCash();
    UpdateCoins();
}

void Menu_Manager::OnClickBack_ModePanel() {
    PlayButtonSound();
    Panel_Handler(mode_Selection_Panel, main_Panel, true);
    UpdateCash();
    UpdateCoins();
}

// One balance feeds two labels, in the menu and in the shop. It is read from the store, so call
// this after the change is written.
void Menu_Manager::UpdateCash() {
    const std::string cash = std::to_string(menu::GetInt(CustomPrefs::game_Cash));
    menu::SetText(Cash_Labels, cash);
    menu::SetText(Cash_Labels_weapons, cash);
}

void Menu_Manager::UpdateCoins() {
    const std::string coins = std::to_string(menu::GetInt(CustomPrefs::game_Coins));
    menu::SetText(coins_Label, coins);
    menu::SetText(coins_Label_weapons, coins);
}

// Start calls this after InitilizeGame, so a first visit finds 1.0 and 0.75 rather than silence.
void Menu_Manager::SetSound() {
    const float sound = menu::GetFloat(CustomPrefs::gameSound);
    const float music = menu::GetFloat(CustomPrefs::gameMusic);
    if (AudioSource* click = button_Click_Sound.Get()) click->volume = sound;
    if (AudioSource* m = gameMusic.Get()) m->volume = music;
    game_sound::Apply(sound);
    // Showing the stored values is not a change by the player: nothing is written back.
    if (Slider* s = sound_Slider.Get()) s->SetValueWithoutNotify(sound);
    if (Slider* s = musice_Slider.Get()) s->SetValueWithoutNotify(music);
}

void Menu_Manager::PlayButtonSound() {
    // A volume of 0 skips the click altogether, and so does a missing store, which reads as 0.
    if (menu::GetFloat(CustomPrefs::gameSound) > 0.0f)
        if (AudioSource* click = button_Click_Sound.Get()) click->Play();
}
