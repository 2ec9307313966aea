// The weapon shop: its own camera and canvas, the shown weapon's stats and price, buying with
// coins and choosing the weapon carried into the modes.
#include "engine/core/Log.h"
#include "game/frontend/MenuHelpers.h"
#include "game/frontend/Menu_Manager.h"
#include "game/shared/CustomPrefs.h"

using namespace vantage;

namespace {
// Weapon numbers count from 1. An entry that was never written reads as 0 and so means not owned.
bool Owned(int weaponNumber) { return menu::GetInt(CustomPrefs::WeaponUnlockKey(weaponNumber)) == 1; }
}  // namespace

// Takes an index from 0, one less than the weapon number, and gives null outside the list. The
// result points into gun_Details and is not a copy.
const GunProperties* Menu_Manager::Gun(int index) const {
    if (index < 0 || size_t(index) >= gun_Details.size()) return nullptr;
    return &gun_Details[size_t(index)];
}

// The values go to the bars unscaled, so the weapon data must already be in the units of a bar's
// fill.
void Menu_Manager::SetStatBars(const GunProperties& gun) {
    menu::SetFill(damage_Slider, gun.damage);
    menu::SetFill(stability_Slider, gun.stabilty);
    menu::SetFill(fireRate_Slider, gun.Fire_Rate);
    menu::SetFill(range_Slider, gun.Range);
    menu::SetFill(magSize_Slider, gun.Mag_Size);
    menu::SetFill(reload_Slider, gun.Reload);
}

// Takes an index from 0; an unknown one leaves the previous weapon's bars standing.
void Menu_Manager::UpdateGunSpecs(int GunId) {
    if (const GunProperties* gun = Gun(GunId)) SetStatBars(*gun);
}

// Also takes an index from 0. Hiding all the models first means an index out of range shows none
// and clears the highlight as well.
void Menu_Manager::UpdateGun(int weapon_id) {
    for (const ObjectHandle& model : weapons) menu::Show(model, false);
    if (weapon_id >= 0 && size_t(weapon_id) < weapons.size()) menu::Show(weapons[size_t(weapon_id)], true);
    SelectWeaponsHighlight(weapon_id);
}

void Menu_Manager::SelectWeaponsHighlight(int SelectedWeapon) {
    for (const ObjectHandle& marker : SelectedWeaponsHighlight) menu::Show(marker, false);
    if (SelectedWeapon >= 0 && size_t(SelectedWeapon) < SelectedWeaponsHighlight.size())
        menu::Show(SelectedWeaponsHighlight[size_t(SelectedWeapon)], true);
}

// Takes a weapon number from 1, unlike the two updates above, and shows either the select or the
// buy button. Weapon 3 has its price at index 2.
void Menu_Manager::UnlockWeapon(int weapon_ID) {
    if (weapon_ID > 0 && Owned(weapon_ID)) {
        // The price label keeps its previous text.
        menu::Show(buy_Button, false);
        menu::Show(select_Button, true);
        return;
    }
    menu::Show(select_Button, false);
    menu::Show(buy_Button, true);
    if (const GunProperties* gun = Gun(weapon_ID - 1)) menu::SetText(price_Label, std::to_string(gun->GunPrice));
}

// Switches both cameras and canvases together, so the menu and the shop are never left on at once
// by this step.
void Menu_Manager::SwapToShop(bool open) {
    menu::Show(main_Camera_ui, !open);
    menu::Show(weapon_Camera, open);
    menu::Show(main_Canvas, !open);
    menu::Show(weapon_Canvas, open);
    menu::Show(weapon_Holder, open);
}

void Menu_Manager::OnClickWeaponSelection() {
    PlayButtonSound();
    SwapToShop(true);
    int carried = menu::GetInt(CustomPrefs::selected_Weapon);
    // A stored number the shop does not know shows the first weapon instead.
    if (carried < 1 || size_t(carried) > weapons.size()) carried = 1;
    // active_Gun holds the number from 1, while the display calls take the index: weapon 2 is
    // shown with index 1.
    active_Gun = carried;
    UpdateGun(carried - 1);
    UpdateGunSpecs(carried - 1);
    UnlockWeapon(carried);
}

// Buttons pass the number from 1. A number without a model hides them all and leaves active_Gun as
// it was.
void Menu_Manager::OnClickWeapon(int gun_ID) {
    PlayButtonSound();
    for (size_t i = 0; i < weapons.size(); ++i) {
        if (int(i) == gun_ID - 1) {
            UpdateGun(gun_ID - 1);
            UpdateGunSpecs(gun_ID - 1);
            UnlockWeapon(gun_ID);
            active_Gun = gun_ID;
        } else {
            menu::Show(weapons[i], false);
        }
    }
}

void Menu_Manager::OnClickSelectWeapon() {
    // Relies on UnlockWeapon, which shows the select button for owned weapons and hides it for
    // others; ownership isn't looked up again here.
    menu::SetInt(CustomPrefs::selected_Weapon, active_Gun);
    SwapToShop(false);
}

// Leaves selected_Weapon alone, so browsing doesn't change the weapon carried.
void Menu_Manager::OnClickBack_WeaponSelection() {
    PlayButtonSound();
    SwapToShop(false);
}

// Chooses a dialog and charges nothing. A balance equal to the price is enough.
void Menu_Manager::OnClickBuyWeapon() {
    const GunProperties* gun = ShownGun();
    if (!gun) return;
    if (menu::GetInt(CustomPrefs::game_Coins) < gun->GunPrice)
        ShowInsufficientCoinDialog();
    else
        ShowPurchaseDialog();
}

// Charges once: an owned weapon is never charged again, and a balance that no longer covers the
// price (a second confirmation, coins spent meanwhile) is not charged at all.
void Menu_Manager::BuyWeaponsOnSuccsses() {
    const GunProperties* gun = ShownGun();
    if (!gun) return;
    const std::string key = CustomPrefs::WeaponUnlockKey(active_Gun);
    // Brings the buttons up to date and ends without touching the coins.
    if (Owned(active_Gun)) {
        UnlockWeapon(active_Gun);
        return;
    }
    const int coins = menu::GetInt(CustomPrefs::game_Coins);
    if (coins < gun->GunPrice) {
        ShowInsufficientCoinDialog();
        return;
    }
    // Both entries are written before the refresh, because UnlockWeapon and UpdateCoins read the
    // store again. With 500 coins and a price of 300, the labels then show 200.
    menu::SetInt(key, 1);
    menu::SetInt(CustomPrefs::game_Coins, coins - gun->GunPrice);
    UnlockWeapon(active_Gun);
    UpdateCoins();
    Log::Message("Gun Purchased" + std::to_string(menu::GetInt(key)));
}

void Menu_Manager::ShowPurchaseDialog() { menu::Show(PurchaseWeaponPanel, true); }

void Menu_Manager::ShowInsufficientCoinDialog() { menu::Show(InsufficientCoinPanel, true); }
