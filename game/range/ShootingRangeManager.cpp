/*
 * Keeps target practice going: Start reads the stored layout number into activeLevel, and from
 * then on a targetHit event asks that same layout for another target while the component is
 * enabled. Update rewrites the ammo text from the player's inventory. The player's pause and
 * resume requests first check which panel is up, then run the same handlers as the buttons.
 */
#include "game/range/ShootingRangeManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/kit/FirstPersonPlayer.h"
#include "engine/kit/WeaponInventory.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/ads/MissionAds.h"
#include "game/shared/CustomPrefs.h"
#include "game/shared/EventHandler.h"
#include "game/shared/MissionPrefs.h"
#include "game/shared/MissionText.h"
#include "game/shared/ModeScenes.h"

using namespace vantage;

ShootingRangeManager* ShootingRangeManager::instance = nullptr;

// ---- lifecycle ----------------------------------------------------------------------------

void ShootingRangeManager::Awake() {
    if (!instance) instance = this;
    // A second manager that wakes while the first lives leaves `instance` alone and is not
    // registered, so the first stays the mode's controller.
    if (instance == this) ModeRegistry::Register(ModeKind::ShootingRange, this);
}

void ShootingRangeManager::OnDestroy() {
    // A duplicate being destroyed must not clear or unregister the manager still in charge.
    if (instance != this) return;
    instance = nullptr;
    ModeRegistry::Unregister(ModeKind::ShootingRange, this);
}

void ShootingRangeManager::OnEnable() { EventHandler::targetHit.Subscribe(this, &ShootingRangeManager::OnTargetHit); }

void ShootingRangeManager::OnDisable() {
    EventHandler::targetHit.Unsubscribe(this, &ShootingRangeManager::OnTargetHit);
}

void ShootingRangeManager::Start() {
    activeLevel = StoredLayout();
    // StoredLayout returns 0 even when Levels is empty, so this test is what prevents indexing an
    // empty vector.
    if (size_t(activeLevel) < Levels.size()) Levels[size_t(activeLevel)].RandomTarget();
}

int ShootingRangeManager::StoredLayout() const {
    const int stored = mission_prefs::GetInt(CustomPrefs::activeLevel_ShootingRange);
    // The sign is tested before the cast to size_t. With five layouts, a stored 4 is returned as
    // it is, while 5 or -1 logs the warning and gives 0.
    if (stored >= 0 && size_t(stored) < Levels.size()) return stored;
    Log::Warningf("\"activeLevel_ShootingRange\" {} names no layout of this range (0..{}): playing layout 0", stored,
                  int(Levels.size()) - 1);
    return 0;
}

void ShootingRangeManager::OnTargetHit() {
    if (size_t(activeLevel) < Levels.size()) Levels[size_t(activeLevel)].RandomTarget();
}

void ShootingRangeManager::Update() {
    FirstPersonPlayer* player = Player.Get();
    WeaponInventory* inventory = player ? player->Inventory() : nullptr;
    // Without a player or an inventory the label keeps its last text.
    if (Text* label = ammo_Label.Get(); label && inventory)
        label->text = std::to_string(inventory->MagazineAmmo()) + "/" + std::to_string(inventory->ReserveAmmo());
}

// ---- pause panel: the range's time runs on ----------------------------------------------------

void ShootingRangeManager::OnClickPause() {
    mission_ads::ShowInterstitial();
    mission_text::SwitchPanels(gameplayHud, Pause_Panel, true);
}

bool ShootingRangeManager::PauseFromPlayer() {
    // Tested before OnClickPause, so a refused request shows no interstitial and leaves the panels
    // alone.
    if (mission_text::ShownNow(Pause_Panel) || !mission_text::ShownNow(gameplayHud)) return false;
    OnClickPause();
    return true;
}

bool ShootingRangeManager::ResumeFromPlayer() {
    if (!mission_text::ShownNow(Pause_Panel)) return false;
    OnClickResume();
    return true;
}

void ShootingRangeManager::OnClickResume() {
    SceneManager::RequestMemoryCleanup();
    mission_text::SwitchPanels(Pause_Panel, gameplayHud, true);
}

void ShootingRangeManager::OnClickRestart() {
    SceneManager::RequestMemoryCleanup();
    mode_scenes::Reload(*this);  // the stored layout stays: the same layout comes back
}

void ShootingRangeManager::OnClickHome() {
    SceneManager::RequestMemoryCleanup();
    mode_scenes::Load(mode_scenes::kMainMenu);
}
