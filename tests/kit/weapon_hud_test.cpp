// The HUD's weapon readout (part of the shot feedback) follows the weapon in hand: its name, then its magazine and reserve,
// through a switch, a shot and a reload.
#include <gtest/gtest.h>

#include "engine/kit/ShotFeedbackHud.h"
#include "engine/ui/Text.h"
#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

struct WeaponReadoutTest : KitFixture {
    Rig rig;
    // The labels belong to the world; these pointers let a test read their text.
    Text* name = nullptr;
    Text* ammo = nullptr;

    // The readout's references are all set before EndBuild, and one frame then runs so the labels
    // hold text when the test body starts.
    void SetUp() override {
        rig = MakeRig();
        world.BeginBuild();
        GameObject* hud = world.CreateObject("Hud");
        auto* readout = hud->AddComponent<ShotFeedbackHud>();
        readout->player = rig.player;
        name = world.CreateObject("Name", &hud->transform())->AddComponent<Text>();
        ammo = world.CreateObject("Ammo", &hud->transform())->AddComponent<Text>();
        readout->weaponLabel = name;
        readout->ammoLabel = ammo;
        world.EndBuild();
        Frames(1);
    }
};

TEST_F(WeaponReadoutTest, ShowsTheWeaponInHandAndItsRounds) {
    EXPECT_EQ(name->text, "Test Rifle");
    EXPECT_EQ(ammo->text, "3 / 6");
    ASSERT_EQ(rig.weapon->PullTrigger(), FireResult::Fired);
    Frames(1);
    EXPECT_EQ(ammo->text, "2 / 6");
    ASSERT_TRUE(rig.inventory->Give(kCarbine));
    KitControls next;
    // A cycle of 1 moves on from the rifle to the carbine just given, which shows its own rounds,
    // 10 and 20.
    next.cycleWeapon = 1;
    rig.input->Drive(next);
    Frames(1);
    EXPECT_EQ(name->text, "Test Carbine");
    EXPECT_EQ(ammo->text, "10 / 20");
    KitControls rifle;
    rifle.selectWeapon = kRifle;
    rig.input->Drive(rifle);
    ASSERT_TRUE(rig.weapon->Reload());
    // 1.5 s is 24 frames, longer than the rifle's 1 s reload. The magazine goes from 2 to 3 and
    // the reserve from 6 to 5.
    Frames(int(1.5f / kFrame));
    EXPECT_EQ(name->text, "Test Rifle");
    EXPECT_EQ(ammo->text, "3 / 5") << "the reload moved one round from the reserve";
}

}  // namespace
