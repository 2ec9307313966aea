#pragma once
// The main menu scene's one controller: first-run initialisation, profile, settings, consent,
// chapter and level selection with mode launching, the weapon shop and the daily mission timer.
// Every visit of "MainMenu" builds a new one; only the settings store and isLevel_Manager carry
// anything from one visit to the next.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Records.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/frontend/ChapterDetail.h"
#include "game/frontend/ContentRecords.h"
#include "game/sniper/LevelDataManager.h"
#include "game/shared/MenuHandoff.h"

class Menu_Manager : public vantage::Component {
public:
    using ObjectHandle = vantage::ObjectHandle;
    template <typename T>
    using Ref = vantage::Ref<T>;

    Menu_Manager();

    GameDataManager GameData;
    std::vector<LevelDataManager> Level_Details;
    std::vector<ObjectHandle> tutorial_Panel;
    ObjectHandle main_Camera_ui;
    ObjectHandle main_Canvas;
    ObjectHandle main_Panel;
    ObjectHandle mode_Selection_Panel;
    ObjectHandle level_Selection_Panel;
    ObjectHandle setting_Panel;
    ObjectHandle quit_Panel;
    ObjectHandle loading_Panel;
    ObjectHandle PurchaseWeaponPanel;
    ObjectHandle InsufficientCoinPanel;
    Ref<vantage::UiImage> loading_Bar_panel;
    Ref<vantage::Text> tipsLabel;
    Ref<vantage::Button> zombieMode;
    ObjectHandle zombieModeWarningLabel;
    Ref<vantage::UiImage> level_Splash_Image;
    Ref<vantage::Button> level_StartButton;
    std::vector<ChapterDetail> chapter;
    ObjectHandle lock_Panel;
    ObjectHandle level_Lock_Panel;
    Ref<vantage::Text> chapter_Title_Label;
    Ref<vantage::Text> level_Title_Label;
    Ref<vantage::Text> level_Description;
    /// The level shown, 1..5 within the chapter.
    int level_Counter = 1;
    /// The global number of the level before the shown chapter's first (0, 5, 10, 15).
    int levelProgress = 0;
    /// The chapter shown, 1..4.
    int chapterCounter = 0;
    /// The chapter a launch takes its offset from, 1..4.
    int active_Chapter = 0;
    int level_Unlock_Checker = 0;
    /// Open the level selection at start: set by the missions' next buttons, cleared by their
    /// home and restart buttons. The same flag the mission scenes write.
    static inline bool& isLevel_Manager = MenuHandoff::isLevel_Manager;

    std::vector<GunProperties> gun_Details;
    std::vector<ObjectHandle> weapons;
    std::vector<ObjectHandle> SelectedWeaponsHighlight;
    ObjectHandle weapon_Camera;
    ObjectHandle weapon_Canvas;
    ObjectHandle weapon_Holder;
    ObjectHandle buy_Button;
    ObjectHandle select_Button;
    Ref<vantage::Text> price_Label;
    Ref<vantage::Text> coins_Label_weapons;
    Ref<vantage::Text> Cash_Labels_weapons;
    Ref<vantage::UiImage> damage_Slider;
    Ref<vantage::UiImage> stability_Slider;
    Ref<vantage::UiImage> fireRate_Slider;
    Ref<vantage::UiImage> range_Slider;
    Ref<vantage::UiImage> magSize_Slider;
    Ref<vantage::UiImage> reload_Slider;
    /// The weapon number (1-based) shown in the shop.
    int active_Gun = 0;

    ObjectHandle logingPanel;
    Ref<vantage::InputField> nameInputLabel;
    Ref<vantage::Button> loginButton;
    ObjectHandle maleSelect;
    ObjectHandle FemaleSelect;
    Ref<vantage::Text> playerName;
    Ref<vantage::UiImage> avatarImage;
    vantage::AssetRef male;
    vantage::AssetRef female;
    /// "0" or "1" once a gender button was pressed; empty before.
    std::string gender;
    Ref<vantage::Text> coins_Label;
    Ref<vantage::Text> Cash_Labels;
    Ref<vantage::AudioSource> button_Click_Sound;
    Ref<vantage::AudioSource> gameMusic;
    Ref<vantage::Slider> sound_Slider;
    Ref<vantage::Slider> musice_Slider;
    /// One marker per graphics quality level, indexed by level.
    std::vector<ObjectHandle> selectedQuality;

    /// The per-frame countdown runs.
    bool calculateSteps = false;
    double secondsToNextLife = 0.0;
    /// Start of the current waiting period: local clock ticks.
    int64_t recoveryStartTime = 0;
    /// Waiting period in minutes; "daily.minutesToRecover" of the configuration, unless the
    /// scene sets it.
    double MinutesToRecover = 30.0;
    bool isDailyMissionAvailable = false;
    /// Show waits longer than an hour as whole hours.
    bool SimpleHourFormat = false;
    ObjectHandle npaPanel;

    /// The message shown when a mode's scene is not part of this build, and its text.
    ObjectHandle modeUnavailable_Panel;
    Ref<vantage::Text> modeUnavailable_Label;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // ---- main panel, settings, quit, links, profile, consent ----
    void OnClickPlay();
    void OnClickBack_ModePanel();
    void OnClick_Setting();
    void OnClickClose_Setting();
    void OnUpdateSoundSlider();
    void OnUpdateMusiceSlider();
    void OnClickQualityLevel(int level);
    void OnClick_Quit();
    void OnClickQuit_Yes();
    void OnClickQuit_No();
    void OnClickRateUS();
    void OnClickMoreByUs();
    void OnClickPrivacyPolicy();
    void OpenLink();
    void OnClickMale();
    void OnClickFemale();
    void OnDoneEdit();
    void OnClickLogin();
    void PersonalizedAds();
    void NONPersonalizedAds();

    // ---- mode and level selection ----
    void OnClickSniper_Mode();
    void OnClickZombieMode();
    void OnClickBack_Level_Selection();
    void OnClickNextChapater();
    void OnClickPreviousChapter();
    void OnClickNextLevel_Selection();
    void OnClickPreviousLevel_Selection();
    void OnClickStart_Level();
    void OnClickShootingRange();
    void OnClickDailyMission();
    /// Closes the message about a mode that is not available and returns to where it was
    /// launched from.
    void OnClickClose_ModeUnavailable();

    // ---- weapon shop ----
    void OnClickWeaponSelection();
    void OnClickBack_WeaponSelection();
    void OnClickWeapon(int gun_ID);
    void OnClickSelectWeapon();
    void OnClickBuyWeapon();
    void BuyWeaponsOnSuccsses();
    void ShowPurchaseDialog();
    void ShowInsufficientCoinDialog();
    void SelectWeaponsHighlight(int SelectedWeapon);

    // ---- daily mission timer ----
    void SaveTimer();
    std::string RemainingTimeString() const;

    // Internal steps, public for tests and scripts.
    void CheckUserCountry();
    void InitilizeGame();
    void DoProfiling();
    void PlayerProfileData();
    void ValidateOnGender();
    void validateOnName();
    void Tutorial();
    void SetSound();
    void PlayButtonSound();
    void UpdateCash();
    void UpdateCoins();
    /// Hides `panel` and shows `active_Panel` when `state` is true (every caller passes true).
    void Panel_Handler(ObjectHandle panel, ObjectHandle active_Panel, bool state);
    void GetLevelToPlay(int num);
    void ManagerChapters(int chapter_ID);
    void ManageActiveLevel(int level_ID);
    void UnLockZombieMode();
    void LoadingTips();
    void UpdateGun(int weapon_id);
    void UpdateGunSpecs(int GunId);
    void UnlockWeapon(int weapon_ID);
    /// Seconds until the daily mission is available (0 when it is), enabling or disabling the
    /// chapters' daily buttons to match.
    double CalculateLifeRecovery();
    void StepRecoveryTime();
    void UpdateTimerLabels();

    /// The loading routines of the four modes.
    vantage::Routine LoadingBar();
    vantage::Routine ZombieModeloading();
    vantage::Routine DailyMissionLoading();
    vantage::Routine ShootingRangeLoading();

    /// The shop's record of the weapon at `index` (its number − 1), or null.
    const GunProperties* Gun(int index) const;
    /// The shop's record of the weapon it shows now (`active_Gun`), or null.
    const GunProperties* ShownGun() const { return Gun(active_Gun - 1); }

private:
    void LoadRecoveryStart();
    void SetDailyButtons(bool available);
    /// Fills the loading bar, then loads `scene`; `origin` is the panel the launch left.
    vantage::Routine LoadModeScene(std::string scene, ObjectHandle origin);
    void StartLoading(vantage::Routine routine);
    /// False, with the message shown over `origin`, when `scene` is not part of this build.
    bool ModeSceneAvailable(const std::string& scene, ObjectHandle origin);
    /// A dialog is shown over the main panel: the back key leaves it alone.
    bool DialogShown() const;
    void ShowModeUnavailable(const std::string& scene, ObjectHandle origin);
    void SetStatBars(const GunProperties& gun);
    void SwapToShop(bool open);

    vantage::RoutineHandle loading_;
    ObjectHandle unavailableOrigin_;
    int levelCounterBeforeLaunch_ = 1;
};
