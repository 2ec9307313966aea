// Playing the menu from the keyboard: moving the focus over the widgets a player can reach and
// pressing them.
#include "engine/ui/KeyboardNavigation.h"
#include "tests/frontend/MenuFixture.h"

namespace frontend_test {
namespace {

class Keyboard : public MenuFixture {
protected:
    Menu_Manager& m = (Progress(1, 1, 1), OpenMenu());
    KeyboardNavigation& nav = *m.GetComponent<KeyboardNavigation>();

    void Press(Key key) {
        input.Scripted().HoldKey(key, 1);
        Frames(2);
    }
    /// Tabs until the widget on `path` has the focus; false when a whole round never reaches it.
    bool TabTo(const std::string& path) {
        Selectable* target = Object(path).GetComponent<Selectable>();
        for (int i = 0; i < 40; ++i) {
            if (nav.Focused() == target) return true;
            Press(Key::Tab);
        }
        return nav.Focused() == target;
    }
};

TEST_F(Keyboard, TabAndEnterPressTheFocusedButton) {
    ASSERT_EQ(nav.Focused(), nullptr);  // no focus until a key is used
    ASSERT_TRUE(TabTo("MainCanvas/MainPanel/PlayButton"));
    EXPECT_TRUE(nav.Focused()->focusRing);  // it shows: ringed and lit
    EXPECT_NE(nav.Focused()->CurrentTint(), nav.Focused()->normalColor);
    Press(Key::Enter);
    EXPECT_TRUE(Shown(m.mode_Selection_Panel));
    // The new panel's first widget takes the focus; Space presses too.
    ASSERT_NE(nav.Focused(), nullptr);
    ASSERT_TRUE(TabTo("MainCanvas/ModeSelectionPanel/SniperModeButton"));
    Press(Key::Space);
    EXPECT_TRUE(Shown(m.level_Selection_Panel));
}

TEST_F(Keyboard, OnlyTheWidgetsAPlayerCanReachTakeTheFocus) {
    Object(m.npaPanel).SetActive(true);  // the consent dialog covers the main panel
    Frames(1);
    const auto reachable = nav.Reachable();
    ASSERT_EQ(reachable.size(), 2u);
    for (Selectable* s : reachable) EXPECT_EQ(s->gameObject().transform().Parent()->gameObject().Name(), "Box");
    // A disabled button is skipped too.
    Object(m.npaPanel).SetActive(false);
    m.OnClickPlay();
    Frames(1);
    for (Selectable* s : nav.Reachable()) EXPECT_NE(s, m.zombieMode.Get());
}

TEST_F(Keyboard, ArrowsMoveAFocusedSlider) {
    m.OnClick_Setting();
    Frames(1);
    ASSERT_TRUE(TabTo(m.sound_Slider->gameObject().Path()));
    Press(Key::Left);
    Press(Key::Left);
    EXPECT_NEAR(m.sound_Slider->Value(), 0.8f, 1e-5);
    EXPECT_NEAR(Float("gameSound"), 0.8f, 1e-5);
    EXPECT_EQ(nav.Focused(), m.sound_Slider.Get());
}

TEST_F(Keyboard, KeysTypedIntoTheNameBelongToIt) {
    prefs.SetInt("isDoneProfile", 0);
    Menu_Manager& fresh = Revisit();
    KeyboardNavigation& keys = *fresh.GetComponent<KeyboardNavigation>();
    Selectable* field = fresh.nameInputLabel.Get();
    for (int i = 0; i < 20 && keys.Focused() != field; ++i) Press(Key::Tab);
    ASSERT_EQ(keys.Focused(), field);
    Press(Key::Enter);
    ASSERT_TRUE(fresh.nameInputLabel->IsFocused());
    input.Scripted().TypeText("Ada");
    Press(Key::Tab);  // stays in the field
    EXPECT_EQ(keys.Focused(), field);
    Press(Key::Enter);  // ends the edit only
    EXPECT_FALSE(fresh.nameInputLabel->IsFocused());
    EXPECT_EQ(fresh.nameInputLabel->text, "Ada");
    EXPECT_TRUE(Shown(fresh.logingPanel));
}

}  // namespace
}  // namespace frontend_test
