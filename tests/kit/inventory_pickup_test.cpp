/*
 * Checks which weapon a player starts with, how carried weapons are cycled, and when a pickup is
 * taken. The starting weapon is settled in the first frame, so tests set hooks and fields before
 * it and read the inventory after it. A pickup first gives a verdict on the player; if that allows
 * taking, the game's hook is called, then the weapon or ammunition is added, and the pickup leaves
 * the world. Several tests loop over cases in one world and so must clear away each case's rig.
 */
#include <gtest/gtest.h>

#include "engine/kit/WeaponPickup.h"
#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

using InventoryTest = KitFixture;

TEST_F(InventoryTest, TheGameChoosesTheFirstWeaponElseTheFieldDoes) {
    struct Case {
        const char* what;
        bool hook;
        int hookAnswer;
        int field;
        int expected;
    };
    // A hook's answer wins over the field even when it is unusable: 0 and 7 match no weapon and
    // lead to the rifle, not to the carbine in the field.
    const Case cases[] = {
        {"the game's choice", true, kCarbine, kRifle, kCarbine},
        {"the field without a hook", false, 0, kCarbine, kCarbine},
        {"a number no weapon has falls back to weapon 1", true, 0, kCarbine, kRifle},
        {"a number past the last weapon too", true, 7, kCarbine, kRifle},
    };
    for (const Case& c : cases) {
        // Hooks last from one pass to the next, so without this the row that wants no hook would
        // still get the first row's answer.
        KitHooks::Reset();
        if (c.hook) KitHooks::Get().firstWeapon = [answer = c.hookAnswer] { return answer; };
        Rig rig = MakeRig();
        // Set after the rig is made but before its first frame, which is when the choice is made.
        rig.inventory->firstWeapon = c.field;
        Frames(1);
        EXPECT_EQ(rig.inventory->CurrentId(), c.expected) << c.what;
        EXPECT_TRUE(rig.inventory->Owns(c.expected)) << c.what;
        EXPECT_EQ(rig.inventory->MagazineAmmo(), WeaponCatalog::Find(c.expected)->magazine) << c.what;
        EXPECT_EQ(rig.inventory->ReserveAmmo(), WeaponCatalog::Find(c.expected)->reserveAmmo) << c.what;
        // Both this rig and the next would otherwise be in the world together.
        world.DestroyImmediate(rig.root);
    }
}

TEST_F(InventoryTest, CyclingVisitsOnlyCarriedWeapons) {
    Rig rig = MakeRig();
    Frames(1);
    EXPECT_FALSE(rig.inventory->Cycle(1)) << "one weapon: nothing to change to";
    EXPECT_FALSE(rig.inventory->SwitchTo(kCarbine));
    // Giving a weapon does not put it in hand: the next Cycle lands on the carbine, so the rifle
    // was still held. A second Cycle wraps round to the rifle.
    rig.inventory->Give(kCarbine);
    EXPECT_TRUE(rig.inventory->Cycle(1));
    EXPECT_EQ(rig.inventory->CurrentId(), kCarbine);
    EXPECT_TRUE(rig.inventory->Cycle(1));
    EXPECT_EQ(rig.inventory->CurrentId(), kRifle);
}

struct PickupTest : KitFixture {
    // There is no collider on the object, so it is taken only when a test calls TryPick. The
    // walking test adds a trigger volume itself.
    GameObject* MakePickup(int weapon, int ammunition = 0) {
        GameObject* o = world.CreateObject("Pickup");
        auto* p = o->AddComponent<WeaponPickup>();
        p->weaponNumber = weapon;
        p->ammunition = ammunition;
        return o;
    }
};

// The verdict is asked for first and TryPick must then agree with it: NewWeapon and Ammunition are
// taken, Full and Unknown are refused. The hook must hear the number once for a taken pickup and
// not at all for a refused one.
TEST_F(PickupTest, APickupIsTakenWhenTheWeaponIsNewOrShortOfAmmunition) {
    struct Case {
        const char* what;
        int weapon;
        int reserveBefore;  // of the rifle, carried from the start; -1 leaves it full
        bool taken;
        PickupVerdict verdict;
    };
    const Case cases[] = {
        {"a new weapon", kCarbine, -1, true, PickupVerdict::NewWeapon},
        {"a carried weapon short of ammunition", kRifle, 2, true, PickupVerdict::Ammunition},
        {"a carried weapon with a full reserve", kRifle, -1, false, PickupVerdict::Full},
        {"a weapon number nobody has", 9, -1, false, PickupVerdict::Unknown},
    };
    for (const Case& c : cases) {
        std::vector<int> picked;
        KitHooks::Get().weaponPicked = [&](int n) { picked.push_back(n); };
        Rig rig = MakeRig();
        Frames(1);
        // Three rounds stay in the magazine and only the reserve is lowered, so it is the reserve
        // that makes the pickup worth taking.
        if (c.reserveBefore >= 0)
            rig.inventory->SetAmmunition(kRifle, 3, c.reserveBefore);
        GameObject* pickupObject = MakePickup(c.weapon);
        auto* pickup = pickupObject->GetComponent<WeaponPickup>();
        EXPECT_EQ(pickup->VerdictFor(*rig.player), c.verdict) << c.what;
        EXPECT_EQ(pickup->TryPick(*rig.player), c.taken) << c.what;
        EXPECT_EQ(picked, c.taken ? std::vector<int>{c.weapon} : std::vector<int>{}) << c.what;
        // A taken pickup is looked for only after a frame has passed, which gives its removal time
        // to happen.
        Frames(1);
        EXPECT_EQ(world.Find("Pickup") == nullptr, c.taken) << c.what << ": a taken pickup is gone";
        world.DestroyImmediate(rig.root);
        // A refused pickup stays behind, and the next case would find it by name and take it for
        // its own.
        if (GameObject* left = world.Find("Pickup")) world.DestroyImmediate(left);
    }
}

// The hook looks into the inventory at the moment it is called. For the new carbine it must find
// it not yet owned; for the rifle it must see the old reserve of 1, although the pickup's 2 rounds
// make it 3 afterwards.
TEST_F(PickupTest, TheGameHearsOfThePickBeforeTheWeaponOrAmmunitionIsAdded) {
    Rig rig = MakeRig();
    Frames(1);
    bool ownedWhenHeard = true;
    int reserveWhenHeard = -1;
    KitHooks::Get().weaponPicked = [&](int n) {
        ownedWhenHeard = rig.inventory->Owns(n);
        reserveWhenHeard = rig.inventory->Slot(kRifle)->reserve;
    };
    ASSERT_TRUE(MakePickup(kCarbine)->GetComponent<WeaponPickup>()->TryPick(*rig.player));
    EXPECT_FALSE(ownedWhenHeard);
    EXPECT_TRUE(rig.inventory->Owns(kCarbine));
    EXPECT_EQ(rig.inventory->CurrentId(), kCarbine) << "a new weapon is taken in hand";

    rig.inventory->SetAmmunition(kRifle, 3, 1);
    ASSERT_TRUE(MakePickup(kRifle, 2)->GetComponent<WeaponPickup>()->TryPick(*rig.player));
    EXPECT_EQ(reserveWhenHeard, 1);
    EXPECT_EQ(rig.inventory->Slot(kRifle)->reserve, 3);
    EXPECT_EQ(rig.inventory->CurrentId(), kCarbine) << "ammunition does not change the weapon in hand";

    // From 3, adding 50 would give 53; the reserve stops at the rifle's full 6.
    ASSERT_TRUE(MakePickup(kRifle, 50)->GetComponent<WeaponPickup>()->TryPick(*rig.player));
    EXPECT_EQ(rig.inventory->Slot(kRifle)->reserve, 6) << "no more than a full reserve";
}

TEST_F(PickupTest, ThePlayerTakesAPickupByWalkingIntoIt) {
    std::vector<int> picked;
    KitHooks::Get().weaponPicked = [&](int n) { picked.push_back(n); };
    Rig rig = MakeRig();
    GameObject* pickupObject = MakePickup(kCarbine);
    pickupObject->transform().SetPosition({0, 1, 0});
    auto* volume = pickupObject->AddComponent<BoxCollider>();
    // A trigger reports the overlap without blocking the player. The volume is placed where the
    // rig stands, and TryPick is not called here: the frames alone must lead to the pick.
    volume->isTrigger = true;
    Frames(3);
    EXPECT_EQ(picked, std::vector<int>{kCarbine});
    EXPECT_TRUE(rig.inventory->Owns(kCarbine));
    EXPECT_EQ(world.Find("Pickup"), nullptr);
}

}  // namespace
