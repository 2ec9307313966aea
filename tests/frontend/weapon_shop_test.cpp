// The weapon shop: opening and leaving it, looking at weapons, buying (charged once) and
// choosing the weapon carried into the modes.
#include "tests/frontend/MenuFixture.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"

namespace frontend_test {
namespace {

class Shop : public MenuFixture {
protected:
    // The comma operator runs Progress before OpenMenu, so the menu opens on progress that is
    // already stored. The reference is bound while the fixture is constructed, so each test body
    // starts with the menu open. A test that calls Revisit goes on with the menu it returns, not
    // with m.
    Menu_Manager& m = (Progress(1, 1, 1), OpenMenu());

    // Turns list positions into the 1-based weapon numbers that OnClickWeapon takes: index 0 is
    // reported as 1. Returning the whole list lets a test catch two models shown at once as well
    // as none.
    std::vector<int> ShownModels() {
        std::vector<int> out;
        for (size_t i = 0; i < m.weapons.size(); ++i)
            if (Object(m.weapons[i]).ActiveSelf()) out.push_back(int(i) + 1);
        return out;
    }
    std::vector<int> Highlighted() {
        std::vector<int> out;
        for (size_t i = 0; i < m.SelectedWeaponsHighlight.size(); ++i)
            if (Object(m.SelectedWeaponsHighlight[i]).ActiveSelf()) out.push_back(int(i) + 1);
        return out;
    }
    // All five objects have to agree. ShopClosed is not the negation of this: a half-switched
    // screen, such as both canvases shown, fails both checks.
    bool ShopOpen() {
        return Shown(m.weapon_Camera) && Shown(m.weapon_Canvas) && Shown(m.weapon_Holder) && !Shown(m.main_Camera_ui) &&
               !Shown(m.main_Canvas);
    }
    bool ShopClosed() {
        return !Shown(m.weapon_Camera) && !Shown(m.weapon_Canvas) && !Shown(m.weapon_Holder) && Shown(m.main_Camera_ui) &&
               Shown(m.main_Canvas);
    }
    // The fills are compared with the gun's values unscaled, so both use the same range. The menu
    // is a parameter so that the one returned by Revisit can be checked too.
    static void ExpectBars(const Menu_Manager& menu, const GunProperties& g) {
        EXPECT_FLOAT_EQ(menu.damage_Slider->fillAmount, g.damage);
        EXPECT_FLOAT_EQ(menu.stability_Slider->fillAmount, g.stabilty);
        EXPECT_FLOAT_EQ(menu.fireRate_Slider->fillAmount, g.Fire_Rate);
        EXPECT_FLOAT_EQ(menu.range_Slider->fillAmount, g.Range);
        EXPECT_FLOAT_EQ(menu.magSize_Slider->fillAmount, g.Mag_Size);
        EXPECT_FLOAT_EQ(menu.reload_Slider->fillAmount, g.Reload);
    }
    // Takes the 1-based weapon number, so Gun(2) reads gun_Details[1]. With at(), a number outside
    // the list throws instead of reading past the end; 0 becomes a huge index and throws too.
    const GunProperties& Gun(int number) { return m.gun_Details.at(size_t(number - 1)); }
};

TEST_F(Shop, OpensOnTheCarriedWeaponWithItsStatsAndTheSelectButton) {
    ASSERT_GE(m.gun_Details.size(), 2u);
    ExpectBars(m, Gun(1));  // start-up already shows the carried weapon's stats
    m.OnClickWeaponSelection();
    EXPECT_TRUE(ShopOpen());
    EXPECT_EQ(m.active_Gun, 1);
    EXPECT_EQ(ShownModels(), std::vector<int>{1});
    EXPECT_EQ(Highlighted(), std::vector<int>{1});
    EXPECT_TRUE(Shown(m.select_Button));
    EXPECT_FALSE(Shown(m.buy_Button));
    // Selecting the weapon already carried still closes the shop and leaves the stored number at
    // 1.
    m.OnClickSelectWeapon();
    EXPECT_TRUE(ShopClosed());
    EXPECT_EQ(Int("selected_Weapon"), 1);
}

TEST_F(Shop, LookingAtAnUnownedWeaponShowsItsPriceAndTheBuyButton) {
    m.OnClickWeaponSelection();
    m.OnClickWeapon(3);
    EXPECT_EQ(m.active_Gun, 3);
    EXPECT_EQ(ShownModels(), std::vector<int>{3});
    EXPECT_EQ(Highlighted(), std::vector<int>{3});
    // The bars follow the weapon being looked at, owned or not, while the button depends on
    // ownership.
    ExpectBars(m, Gun(3));
    EXPECT_EQ(m.price_Label->text, std::to_string(Gun(3).GunPrice));
    EXPECT_TRUE(Shown(m.buy_Button));
    EXPECT_FALSE(Shown(m.select_Button));
    // A number outside the list hides every model and changes nothing else.
    m.OnClickWeapon(99);
    EXPECT_TRUE(ShownModels().empty());
    EXPECT_EQ(m.active_Gun, 3);
}

TEST_F(Shop, AWeaponCostingTheWholeBalanceCanBeBoughtOnce) {
    // Pins the boundary case: price and balance are both 500, so the purchase has to be offered
    // when they are equal, and 500 - 500 leaves 0. If the price list changes, this stops the test
    // before its later numbers mislead.
    ASSERT_EQ(Gun(2).GunPrice, 500);  // the new player's balance
    m.OnClickWeaponSelection();
    m.OnClickWeapon(2);
    m.OnClickBuyWeapon();
    EXPECT_TRUE(Shown(m.PurchaseWeaponPanel));
    EXPECT_FALSE(Shown(m.InsufficientCoinPanel));
    // The buy button only opened the dialog; the charge and the unlock are checked after this
    // confirmation.
    m.BuyWeaponsOnSuccsses();
    EXPECT_EQ(Int("game_Coins"), 0);
    EXPECT_EQ(Int("weapon_Unlock_id_2"), 1);
    EXPECT_TRUE(Shown(m.select_Button));
    EXPECT_FALSE(Shown(m.buy_Button));
    EXPECT_EQ(m.coins_Label->text, "0");
    EXPECT_EQ(m.coins_Label_weapons->text, "0");
    // The logged number is one lower than the shop's: weapon 2 is expected as 1.
    EXPECT_TRUE(Log::Contains("Gun Purchased1"));
    EXPECT_EQ(Int("selected_Weapon"), 1);  // buying does not choose

    // A second confirmation charges nothing: the weapon is owned.
    prefs.SetInt("game_Coins", 800);
    // 800 would cover the price of 500 again, so an unchanged balance can't be explained by a lack
    // of coins.
    m.BuyWeaponsOnSuccsses();
    EXPECT_EQ(Int("game_Coins"), 800);
}

TEST_F(Shop, ThePurchaseDialogNamesTheWeaponShownAndItsPrice) {
    // Large enough for both weapons below, so that the purchase dialog opens and not the one for
    // insufficient coins.
    prefs.SetInt("game_Coins", 100000);
    m.OnClickWeaponSelection();
    const Text& question = *Object("WeaponCanvas/PurchasePanel/Box/Question").GetComponent<Text>();
    // Two weapons in a row show that the question is written anew for each and does not keep the
    // first name and price.
    for (int weapon : {2, 4}) {
        m.OnClickWeapon(weapon);
        m.OnClickBuyWeapon();
        ASSERT_TRUE(Shown(m.PurchaseWeaponPanel));
        EXPECT_EQ(question.text, "Buy " + Gun(weapon).GunName + " for " + std::to_string(Gun(weapon).GunPrice) + " coins?");
        // Hidden by hand so that the next pass's check proves the dialog was opened again, not
        // left over from this one.
        Object(m.PurchaseWeaponPanel).SetActive(false);  // cancelled
    }
}

TEST_F(Shop, AConfirmationTheBalanceNoLongerCoversChargesNothing) {
    m.OnClickWeaponSelection();
    m.OnClickWeapon(2);
    m.OnClickBuyWeapon();
    // One coin below the price of 500, set after the dialog opened. The confirmation therefore has
    // to compare the balance itself and can't rely on the check made when the buy button was
    // pressed.
    prefs.SetInt("game_Coins", 499);  // spent meanwhile
    m.BuyWeaponsOnSuccsses();
    EXPECT_EQ(Int("game_Coins"), 499);
    EXPECT_EQ(Int("weapon_Unlock_id_2"), 0);
    EXPECT_TRUE(Shown(m.InsufficientCoinPanel));
}

TEST_F(Shop, AnOwnedWeaponIsNeverChargedAgain) {
    prefs.SetInt("weapon_Unlock_id_3", 1);
    m.OnClickWeaponSelection();
    m.OnClickWeapon(3);
    // Confirms directly, without the buy button, so ownership has to be checked in the
    // confirmation itself.
    m.BuyWeaponsOnSuccsses();
    EXPECT_EQ(Int("game_Coins"), 500);
}

TEST_F(Shop, APriceAboveTheBalanceOpensTheInsufficientCoinsDialog) {
    // One coin short, the nearest balance that must be refused; the equal balance is covered by
    // the test that buys weapon 2.
    prefs.SetInt("game_Coins", Gun(3).GunPrice - 1);
    m.OnClickWeaponSelection();
    m.OnClickWeapon(3);
    m.OnClickBuyWeapon();
    EXPECT_TRUE(Shown(m.InsufficientCoinPanel));
    EXPECT_FALSE(Shown(m.PurchaseWeaponPanel));
    EXPECT_EQ(Int("game_Coins"), Gun(3).GunPrice - 1);
    EXPECT_EQ(Int("weapon_Unlock_id_3"), 0);
}

TEST_F(Shop, TheDialogsCloseThemselvesThroughTheirButtons) {
    m.OnClickWeaponSelection();
    m.OnClickWeapon(2);
    m.OnClickBuyWeapon();
    Frames(1);
    std::string why;
    // The real button is clicked, so this covers what the scene wires to it: one click both buys
    // the weapon and hides the panel. If the click is refused, the reason ends up in the failure
    // message.
    ASSERT_TRUE(Object("WeaponCanvas/PurchasePanel/Box/YesButton").GetComponent<Button>()->Click(&why)) << why;
    EXPECT_FALSE(Shown(m.PurchaseWeaponPanel));
    EXPECT_EQ(Int("game_Coins"), 0);
    // The purchase above left 0 coins, so this attempt has to end in the other dialog.
    m.OnClickWeapon(3);
    m.OnClickBuyWeapon();
    ASSERT_TRUE(Shown(m.InsufficientCoinPanel));
    Frames(1);
    ASSERT_TRUE(Object("WeaponCanvas/InsufficientCoinsPanel/Box/OkButton").GetComponent<Button>()->Click(&why)) << why;
    EXPECT_FALSE(Shown(m.InsufficientCoinPanel));
}

TEST_F(Shop, BackLeavesTheSelectionAndTheNextOpeningShowsItAgain) {
    m.OnClickWeaponSelection();
    m.OnClickWeapon(2);
    // Weapon 2 was only looked at, so going back must leave the stored number at 1, and the next
    // opening starts from that number.
    m.OnClickBack_WeaponSelection();
    EXPECT_TRUE(ShopClosed());
    EXPECT_EQ(Int("selected_Weapon"), 1);
    m.OnClickWeaponSelection();
    EXPECT_EQ(ShownModels(), std::vector<int>{1});
    EXPECT_EQ(m.active_Gun, 1);
}

TEST_F(Shop, ABoughtWeaponIsChosenWithSelect) {
    m.OnClickWeaponSelection();
    m.OnClickWeapon(2);
    m.OnClickBuyWeapon();
    m.BuyWeaponsOnSuccsses();
    m.OnClickSelectWeapon();
    EXPECT_EQ(Int("selected_Weapon"), 2);
    // Copied because Gun returns a reference into the list held by m, and the comparison comes
    // after Revisit.
    const GunProperties second = Gun(2);
    Menu_Manager& again = Revisit();
    ExpectBars(again, second);
    again.OnClickWeaponSelection();
    EXPECT_EQ(again.active_Gun, 2);
}

TEST_F(Shop, AStoredSelectionTheShopDoesNotKnowShowsTheFirstWeapon) {
    // Only the stored number is set; the menu is then opened anew so that it has to cope with the
    // value at start-up.
    prefs.SetInt("selected_Weapon", 42);
    Menu_Manager& again = Revisit();
    again.OnClickWeaponSelection();
    EXPECT_EQ(again.active_Gun, 1);
}


// Each weapon turns on the turntable between the list and the stat bars, whatever the window's
// shape: a long one is shown smaller and every one turns about its middle.
TEST_F(Shop, EveryWeaponTurnsClearOfTheListAndTheStatBars) {
    m.OnClickWeaponSelection();
    const Camera* camera = Object(m.weapon_Camera).GetComponent<Camera>();
    ASSERT_NE(camera, nullptr);
    // Width to height is about 1.78, 1.33 and 2.37, so both a narrow and a very wide window are
    // covered.
    for (auto [w, h] : {std::pair{1920, 1080}, {1024, 768}, {2560, 1080}}) {
        // The screen and the UI get the same size, so projected vertices and UI rectangles are in
        // the same pixels. Layout has to run before the rectangles are read, or they would belong
        // to the previous size.
        Screen::SetSize(w, h);
        ui.SetScreenSize(w, h);
        ui.Layout();
        const ScreenRect list = Object("WeaponCanvas/WeaponList").GetComponent<UiRect>()->ScreenRectangle();
        const ScreenRect stats = Object("WeaponCanvas/Stats").GetComponent<UiRect>()->ScreenRectangle();
        for (int gun = 1; gun <= int(m.weapons.size()); ++gun) {
            m.OnClickWeapon(gun);
            GameObject& pivot = Object(m.weapons[size_t(gun - 1)]);
            // The extremes start at the opposite edges, so the first vertex inside the window
            // replaces both. They are kept over the whole turn, not per angle.
            float left = float(w), right = 0;
            for (int degrees = 0; degrees < 360; degrees += 10) {
                pivot.transform().SetLocalRotation(math::Euler(0, float(degrees), 0));
                pivot.ForEachComponentInChildren<MeshRenderer>(false, [&](MeshRenderer& part) {
                    const Mat4 toWorld = part.transform().LocalToWorld();
                    for (const Vec3& v : part.SharedMesh()->Vertices()) {
                        // The fourth component 1 makes the matrix apply the part's translation as
                        // well as its rotation and scale.
                        const float x = camera->WorldToScreenPoint(Vec3(toWorld * Vec4(v, 1))).x;
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                });
            }
            // The leftmost point of the full turn must lie beyond the list's right edge, which is
            // x plus width; the rightmost point must stop before the stats begin.
            EXPECT_GT(left, list.x + list.width) << "weapon " << gun << " at " << w << "x" << h;
            EXPECT_LT(right, stats.x) << "weapon " << gun << " at " << w << "x" << h;
        }
    }
}

}  // namespace
}  // namespace frontend_test
