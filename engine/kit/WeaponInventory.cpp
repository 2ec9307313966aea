/*
 * Keeps one slot per catalogue record and works on the weapon in hand through currentId_. Prepare
 * fills the slots and hands out the first weapon; until then the slots are empty, so lookups give
 * null, counts read 0 and changes are refused. A pickup asks CanTake for a verdict, and Take acts
 * on that same verdict. Limits come from the catalogue record, present counts from the slot.
 */
#include "engine/kit/WeaponInventory.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/kit/KitHooks.h"

namespace vantage {

void WeaponInventory::Prepare() {
    // A repeated call, from Start or from a pickup, must not wipe the weapons and rounds gained
    // since the first one.
    if (prepared_) return;
    prepared_ = true;
    const auto& records = WeaponCatalog::All();
    slots_.clear();
    for (const auto& r : records) slots_.push_back(WeaponSlot{r.id, false, 0, 0});
    if (slots_.empty()) {
        Log::Error("the player has no weapons: the weapon catalogue is empty");
        return;
    }
    const auto& hook = KitHooks::Get().firstWeapon;
    int first = hook ? hook() : firstWeapon;
    if (!WeaponCatalog::Find(first)) {
        // A stored number that no weapon has (absent, or from an older catalogue) must not
        // leave the player unarmed.
        Log::Warningf("no weapon number {}: the player starts with weapon 1", first);
        first = 1;
    }
    Give(first);
    currentId_ = first;
}

const WeaponRecord* WeaponInventory::Current() const { return WeaponCatalog::Find(currentId_); }

// The pointer stays valid while slots_ is not refilled, which Prepare does once.
WeaponSlot* WeaponInventory::MutableSlot(int id) {
    for (auto& s : slots_)
        if (s.id == id) return &s;
    return nullptr;
}

const WeaponSlot* WeaponInventory::Slot(int id) const {
    for (const auto& s : slots_)
        if (s.id == id) return &s;
    return nullptr;
}

WeaponSlot* WeaponInventory::CurrentSlot() { return MutableSlot(currentId_); }
const WeaponSlot* WeaponInventory::CurrentSlot() const { return Slot(currentId_); }

int WeaponInventory::MagazineAmmo() const {
    const WeaponSlot* s = CurrentSlot();
    return s ? s->magazine : 0;
}

int WeaponInventory::ReserveAmmo() const {
    const WeaponSlot* s = CurrentSlot();
    return s ? s->reserve : 0;
}

bool WeaponInventory::Owns(int id) const {
    const WeaponSlot* s = Slot(id);
    return s && s->owned;
}

bool WeaponInventory::SwitchTo(int id) {
    if (!Owns(id)) return false;
    currentId_ = id;
    return true;
}

// The sign of step gives the direction; its size is ignored. The search leaves out the slot it
// starts from, so a player with a single weapon gets false.
bool WeaponInventory::Cycle(int step) {
    if (slots_.empty() || step == 0) return false;
    const int n = int(slots_.size());
    int at = 0;
    for (int i = 0; i < n; ++i)
        if (slots_[size_t(i)].id == currentId_) at = i;
    for (int k = 1; k < n; ++k) {
        // The second modulo lifts a negative remainder: with 4 slots, standing at 0 and going back
        // 1, -1 % 4 is -1, and (-1 + 4) % 4 gives 3.
        const int i = ((at + (step > 0 ? k : -k)) % n + n) % n;
        if (slots_[size_t(i)].owned) return SwitchTo(slots_[size_t(i)].id);
    }
    return false;
}

PickupVerdict WeaponInventory::CanTake(int id) const {
    const WeaponRecord* record = WeaponCatalog::Find(id);
    const WeaponSlot* slot = Slot(id);
    if (!record || !slot) return PickupVerdict::Unknown;
    if (!slot->owned) return PickupVerdict::NewWeapon;
    return slot->reserve < record->reserveAmmo ? PickupVerdict::Ammunition : PickupVerdict::Full;
}

bool WeaponInventory::Take(int id, int ammunition) {
    switch (CanTake(id)) {
        case PickupVerdict::NewWeapon:
            Give(id);
            currentId_ = id;
            return true;
        case PickupVerdict::Ammunition: {
            WeaponSlot* slot = MutableSlot(id);
            // The Ammunition verdict has already proved that both the slot and the record exist.
            const int maximum = WeaponCatalog::Find(id)->reserveAmmo;
            // With a maximum of 90 and 80 in reserve, a pickup of 30 gives min(90, 110) = 90.
            slot->reserve = ammunition > 0 ? std::min(maximum, slot->reserve + ammunition) : maximum;
            return true;
        }
        case PickupVerdict::Full:
        case PickupVerdict::Unknown:
            return false;
    }
    return false;
}

// Giving a weapon that is already owned resets both counts to full.
bool WeaponInventory::Give(int id) {
    const WeaponRecord* record = WeaponCatalog::Find(id);
    WeaponSlot* slot = MutableSlot(id);
    if (!record || !slot) return false;
    slot->owned = true;
    slot->magazine = record->magazine;
    slot->reserve = record->reserveAmmo;
    return true;
}

bool WeaponInventory::SetAmmunition(int id, int magazine, int reserve) {
    const WeaponRecord* record = WeaponCatalog::Find(id);
    WeaponSlot* slot = MutableSlot(id);
    if (!record || !slot || !slot->owned) return false;
    slot->magazine = std::clamp(magazine, 0, record->magazine);
    slot->reserve = std::clamp(reserve, 0, record->reserveAmmo);
    return true;
}

int WeaponInventory::RefillMagazine() {
    WeaponSlot* slot = CurrentSlot();
    const WeaponRecord* record = Current();
    if (!slot || !record) return 0;
    // A magazine of 30 holding 12, with 10 in reserve, gets min(18, 10) = 10 rounds and ends at 22
    // and 0.
    const int moved = std::min(record->magazine - slot->magazine, slot->reserve);
    if (moved <= 0) return 0;
    slot->magazine += moved;
    slot->reserve -= moved;
    return moved;
}

bool WeaponInventory::SpendRound() {
    WeaponSlot* slot = CurrentSlot();
    if (!slot || slot->magazine <= 0) return false;
    --slot->magazine;
    return true;
}

}  // namespace vantage
