#pragma once
// The weapons the player carries and their ammunition, one slot per record of the weapon
// catalogue. When it starts, the player holds one weapon: the number the game's hook chooses
// (KitHooks::firstWeapon), else `firstWeapon`, with a full magazine and a full reserve.
#include <vector>

#include "engine/core/Component.h"
#include "engine/kit/WeaponCatalog.h"

namespace vantage {

struct WeaponSlot {
    int id = 0;
    bool owned = false;
    int magazine = 0;  // rounds in the magazine
    int reserve = 0;   // rounds carried besides it
};

/// What a pickup of a weapon would do.
enum class PickupVerdict {
    NewWeapon,   // not carried yet: taken
    Ammunition,  // carried, reserve below its maximum: taken for the ammunition
    Full,        // carried with a full reserve: left lying
    Unknown,     // no such weapon number: left lying
};

class WeaponInventory : public Component {
public:
    /// The weapon number held at start when the game has no hook for it.
    int firstWeapon = 1;

    /// The weapon in hand: its number (0 before Start or without weapons) and record.
    int CurrentId() const { return currentId_; }
    const WeaponRecord* Current() const;
    WeaponSlot* CurrentSlot();
    const WeaponSlot* CurrentSlot() const;
    /// Ammunition of the weapon in hand, for the HUD (0 without a weapon).
    int MagazineAmmo() const;
    int ReserveAmmo() const;

    const WeaponSlot* Slot(int id) const;
    bool Owns(int id) const;
    const std::vector<WeaponSlot>& Slots() const { return slots_; }

    /// Takes weapon `id` in hand; refused (false) unless it is carried.
    bool SwitchTo(int id);
    /// The next (+1) or previous (-1) carried weapon, wrapping round; false when there is none.
    bool Cycle(int step);

    PickupVerdict CanTake(int id) const;
    /// Takes a pickup: a new weapon comes full and is taken in hand; a carried one gains
    /// `ammunition` reserve rounds (up to its maximum; 0 or less fills it). False when the
    /// verdict says it is not taken.
    bool Take(int id, int ammunition = 0);
    /// Gives weapon `id` with full ammunition without taking it in hand (start-up, tests).
    bool Give(int id);
    /// Sets the rounds of a carried weapon, each kept within the weapon's limits (tools, tests).
    bool SetAmmunition(int id, int magazine, int reserve);

    /// Moves rounds from the reserve into the magazine of the weapon in hand; returns how many.
    int RefillMagazine();
    /// Takes one round from the magazine of the weapon in hand; false when it is empty.
    bool SpendRound();

    /// Sets up the slots and the first weapon now (Start does it once otherwise).
    void Prepare();
    void Start() override { Prepare(); }

private:
    WeaponSlot* MutableSlot(int id);
    std::vector<WeaponSlot> slots_;
    int currentId_ = 0;
    bool prepared_ = false;
};

}  // namespace vantage
