#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/input/Bindings.h"
#include "engine/services/PlayerOptions.h"
#include "tests/input/InputTestKit.h"

namespace vantage::testing {
namespace {

class BindingsTest : public ::testing::Test {
protected:
    void SetUp() override { OptionsStore::Reset(); }
    void TearDown() override { OptionsStore::Reset(); }
    InputWorld world;
};

TEST_F(BindingsTest, ControlNamesReadBackAsTheSameControl) {
    const Control controls[] = {Control::OfMouse(0), Control::OfMouse(1), Control::OfMouse(2), Control::OfWheel(1),
                                Control::OfWheel(-1), Control::OfKey(Key::R), Control::OfKey(Key::LeftShift),
                                Control::OfKey(Key::F5), Control::OfKey(Key::Space)};
    for (const Control& c : controls) {
        const auto back = ParseControl(ControlName(c));
        ASSERT_TRUE(back) << ControlName(c);
        EXPECT_EQ(*back, c) << ControlName(c);
    }
    EXPECT_FALSE(ParseControl("Mouse Sideways"));
    EXPECT_FALSE(ParseControl(""));
    for (int a = 0; a < kActionCount; ++a) EXPECT_EQ(ParseAction(ActionName(Action(a))), Action(a));
}

TEST_F(BindingsTest, HintsNameControlsAsAPlayerReadsThem) {
    struct Case { Control control; const char* hint; };
    const Case cases[] = {
        {Control::OfKey(Key::R), "R"},           {Control::OfKey(Key::Escape), "Esc"},
        {Control::OfKey(Key::Digit7), "7"},      {Control::OfKey(Key::LeftShift), "Left Shift"},
        {Control::OfKey(Key::F5), "F5"},         {Control::OfKey(Key::Space), "Space"},
        {Control::OfMouse(0), "left click"},     {Control::OfMouse(1), "right click"},
        {Control::OfMouse(2), "middle click"},   {Control::OfWheel(1), "wheel up"},
        {Control::OfWheel(-1), "wheel down"},
    };
    for (const Case& c : cases) EXPECT_EQ(ControlHintName(c.control), c.hint) << ControlName(c.control);
}

TEST_F(BindingsTest, ABindingThatNamesNoControlKeepsTheDefault) {
    OptionsStore::Edit([](PlayerOptions& o) { o.bindings["Reload"] = "Telepathy"; });
    EXPECT_EQ(Bindings::Of(Action::Reload), Control::OfKey(Key::R));
}

TEST_F(BindingsTest, ARebindingChangesWhatTheKeyDoes) {
    Bindings::Bind(Action::Reload, Control::OfKey(Key::T));
    world.script().HoldKey(Key::R, 1);
    world.Frame();
    EXPECT_FALSE(Bindings::Pressed(Action::Reload));
    world.Frame();
    world.script().HoldKey(Key::T, 1);
    world.Frame();
    EXPECT_TRUE(Bindings::Pressed(Action::Reload));
    EXPECT_TRUE(Bindings::Held(Action::Reload));
}

TEST_F(BindingsTest, MouseControlsCountOnlyWhileTheCursorIsLocked) {
    world.script().PressMouse(0, {100, 100});
    world.Frame();
    EXPECT_FALSE(Bindings::Held(Action::Fire)) << "a click on a menu is not a shot";
    Input::SetCursorLocked(true);
    world.Frame();
    EXPECT_TRUE(Bindings::Held(Action::Fire));
    Input::SetCursorLocked(false);
}

TEST_F(BindingsTest, SharedControlsAreConflictsAndDefaultsClearThem) {
    EXPECT_TRUE(Bindings::Conflicts().empty()) << "the defaults do not clash";
    Bindings::Bind(Action::NextWeapon, Control::OfKey(Key::R));
    const auto clash = Bindings::Conflicts();
    EXPECT_EQ(clash, (std::vector<Action>{Action::Reload, Action::NextWeapon}));
    Bindings::RestoreDefaults();
    EXPECT_TRUE(Bindings::Conflicts().empty());
    EXPECT_TRUE(OptionsStore::Current().bindings.empty());
}

TEST_F(BindingsTest, ARebindingSurvivesARestart) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantage-bindings-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "options.json";
    OptionsStore::Attach(file);
    Bindings::Bind(Action::Zoom, Control::OfKey(Key::LeftShift));
    Bindings::Bind(Action::Fire, Bindings::Default(Action::Fire));  // the default leaves no entry
    ASSERT_TRUE(OptionsStore::Save());

    OptionsStore::Reset();
    EXPECT_EQ(Bindings::Of(Action::Zoom), Control::OfMouse(1));
    OptionsStore::Attach(file);
    EXPECT_EQ(Bindings::Of(Action::Zoom), Control::OfKey(Key::LeftShift));
    EXPECT_EQ(OptionsStore::Current().bindings.size(), 1u);
    std::filesystem::remove_all(pattern);
}

TEST_F(BindingsTest, TheControlPressedThisFrameIsWhatANewBindingTakes) {
    world.Frame();
    EXPECT_FALSE(Bindings::PressedThisFrame());
    world.script().Scroll({0, -1});
    world.Frame();
    EXPECT_EQ(Bindings::PressedThisFrame(), Control::OfWheel(-1));
    world.script().HoldKey(Key::G, 1);
    world.Frame();
    EXPECT_EQ(Bindings::PressedThisFrame(), Control::OfKey(Key::G));
}

}  // namespace
}  // namespace vantage::testing
