/*
 * Checks how controls are named, how actions are bound to them and how bindings are kept in the
 * options file. Bindings are held in OptionsStore as names keyed by action, and an action without
 * a usable entry falls back to its default. Tests that need input script it through InputWorld and
 * run a frame before asking Bindings what is pressed. Those about the file attach the store to a
 * temporary folder, save, reset and attach again, which stands for a restart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <vector>

#include "engine/input/Bindings.h"
#include "engine/services/PlayerOptions.h"
#include "tests/common/CaseName.h"
#include "tests/input/InputTestKit.h"

namespace vantage::testing {
namespace {

class BindingsTest : public ::testing::Test {
protected:
    // The store is shared by the whole process, so it is reset on both sides of a test; a binding
    // left behind would change the defaults that other tests expect.
    void SetUp() override { OptionsStore::Reset(); }
    void TearDown() override { OptionsStore::Reset(); }
    InputWorld world;
};

TEST_F(BindingsTest, ControlNamesReadBackAsTheSameControl) {
    std::vector<Control> controls = {Control::OfWheel(1), Control::OfWheel(-1)};
    for (int b = 0; b < kMouseButtonCount; ++b) controls.push_back(Control::OfMouse(b));
    // Starts after None, which stands for no key, and so covers each real key without a list to
    // maintain. A key added without a readable name fails here.
    for (int k = int(Key::None) + 1; k < kKeyCount; ++k) controls.push_back(Control::OfKey(Key(k)));
    for (const Control& c : controls) {
        const auto back = ParseControl(ControlName(c));
        ASSERT_TRUE(back) << ControlName(c);
        EXPECT_EQ(*back, c) << ControlName(c);
        EXPECT_NE(ControlHintName(c), "") << ControlName(c);
    }
    EXPECT_FALSE(ParseControl("Mouse Sideways"));
    // Mouse names count from 1 while OfMouse counts from 0: index 4 is "Mouse 5", so "Mouse 6" has
    // to be refused.
    EXPECT_FALSE(ParseControl("Mouse 6"));
    EXPECT_FALSE(ParseControl(""));
    for (int a = 0; a < kActionCount; ++a) EXPECT_EQ(ParseAction(ActionName(Action(a))), Action(a));
}

TEST_F(BindingsTest, TheKeyScreenAndHintsNameControlsAsAPlayerReadsThem) {
    // The label is the full name for the key screen and the hint a shorter form for a sentence.
    // They differ for Escape ("Esc"), the mouse buttons and the punctuation keys.
    struct Case { Control control; const char* label; const char* hint; };
    const Case cases[] = {
        {Control::OfKey(Key::R), "R", "R"},
        {Control::OfKey(Key::Escape), "Escape", "Esc"},
        {Control::OfKey(Key::Digit7), "7", "7"},
        {Control::OfKey(Key::LeftShift), "Left Shift", "Left Shift"},
        {Control::OfKey(Key::F5), "F5", "F5"},
        {Control::OfKey(Key::Space), "Space", "Space"},
        {Control::OfMouse(0), "Mouse Left", "left click"},
        {Control::OfMouse(1), "Mouse Right", "right click"},
        {Control::OfMouse(2), "Mouse Middle", "middle click"},
        {Control::OfMouse(3), "Mouse 4", "mouse 4"},
        {Control::OfMouse(4), "Mouse 5", "mouse 5"},
        {Control::OfWheel(1), "Wheel Up", "wheel up"},
        {Control::OfWheel(-1), "Wheel Down", "wheel down"},
        {Control::OfKey(Key::Keypad5), "Keypad 5", "Keypad 5"},
        {Control::OfKey(Key::KeypadPlus), "Keypad Plus", "Keypad +"},
        {Control::OfKey(Key::KeypadPeriod), "Keypad Period", "Keypad ."},
        {Control::OfKey(Key::Semicolon), "Semicolon", ";"},
        {Control::OfKey(Key::Backslash), "Backslash", "\\"},
        {Control::OfKey(Key::LeftBracket), "Left Bracket", "["},
        {Control::OfKey(Key::PageUp), "Page Up", "Page Up"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ControlLabel(c.control), c.label) << ControlName(c.control);
        EXPECT_EQ(ControlHintName(c.control), c.hint) << ControlName(c.control);
    }
}

TEST_F(BindingsTest, ABindingThatNamesNoControlKeepsTheDefault) {
    // The bad name is written straight into the options, as an edited file could contain it,
    // because Bind only takes a real control.
    OptionsStore::Edit([](PlayerOptions& o) { o.bindings["Reload"] = "Telepathy"; });
    EXPECT_EQ(Bindings::Of(Action::Reload), Control::OfKey(Key::R));
}

TEST_F(BindingsTest, ARebindingChangesWhatTheKeyDoes) {
    Bindings::Bind(Action::Reload, Control::OfKey(Key::T));
    world.script().HoldKey(Key::R, 1);
    world.Frame();
    // The old key must stop working; a rebinding replaces the default and doesn't add a second
    // control.
    EXPECT_FALSE(Bindings::Pressed(Action::Reload));
    // Separates the two key presses, so that the check below is about T alone.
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
    // The button is not pressed a second time: the same press starts to count once the cursor is
    // locked.
    world.Frame();
    EXPECT_TRUE(Bindings::Held(Action::Fire));
    // The lock is static input state that the fixture doesn't reset, so it is undone here for the
    // tests that follow.
    Input::SetCursorLocked(false);
}

TEST_F(BindingsTest, SharedControlsAreConflictsAndDefaultsClearThem) {
    EXPECT_TRUE(Bindings::Conflicts().empty()) << "the defaults do not clash";
    Bindings::Bind(Action::NextWeapon, Control::OfKey(Key::R));
    const auto clash = Bindings::Conflicts();
    // Both actions sharing R are reported, not just the one bound last. The comparison depends on
    // order: Reload comes first although NextWeapon was bound later.
    EXPECT_EQ(clash, (std::vector<Action>{Action::Reload, Action::NextWeapon}));
    Bindings::RestoreDefaults();
    EXPECT_TRUE(Bindings::Conflicts().empty());
    // Restoring removes the entries and does not store the default controls by name.
    EXPECT_TRUE(OptionsStore::Current().bindings.empty());
}

TEST_F(BindingsTest, ARebindingSurvivesARestart) {
    std::string pattern = (std::filesystem::temp_directory_path() / "vantage-bindings-XXXXXX").string();
    // mkdtemp replaces the X characters inside the string itself, so from here on pattern holds
    // the real folder's path.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "options.json";
    OptionsStore::Attach(file);
    Bindings::Bind(Action::Zoom, Control::OfKey(Key::LeftShift));
    Bindings::Bind(Action::Fire, Bindings::Default(Action::Fire));  // the default leaves no entry
    ASSERT_TRUE(OptionsStore::Save());

    OptionsStore::Reset();
    // Back to the default right button, which proves that the value read after the next Attach
    // comes from the file and not from memory.
    EXPECT_EQ(Bindings::Of(Action::Zoom), Control::OfMouse(1));
    OptionsStore::Attach(file);
    EXPECT_EQ(Bindings::Of(Action::Zoom), Control::OfKey(Key::LeftShift));
    // Only Zoom is stored, since Fire was bound to its own default.
    EXPECT_EQ(OptionsStore::Current().bindings.size(), 1u);
    std::filesystem::remove_all(pattern);
}

// What the options file holds for a binding, what it reads as, and what a rebinding writes back.
struct StoredBinding {
    const char* name;
    // The name as a player might have typed it, possibly in another case or as an alias.
    const char* stored;
    Control control;
    // The one name that a rebinding saves for this control: "Ctrl" is read as the left control key
    // but written as "LeftControl".
    const char* written;
};
void PrintTo(const StoredBinding& c, std::ostream* os) { *os << c.name; }

// Inherits the store resets, so no row sees the binding of the row before it.
class StoredBindingTable : public BindingsTest, public ::testing::WithParamInterface<StoredBinding> {};

TEST_P(StoredBindingTable, ReadsBackFromTheOptionsFileAndIsWrittenTheSameWay) {
    const StoredBinding& c = GetParam();
    std::string pattern = (std::filesystem::temp_directory_path() / "vantage-stored-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::filesystem::path file = std::filesystem::path(pattern) / "options.json";
    // The stored name is placed between two pieces of raw text; for "T" the file reads
    // {"controls": {"bindings": {"Reload": "T"}}}. Names are not escaped, so a row can't contain a
    // quote or a backslash.
    std::ofstream(file) << R"({"controls": {"bindings": {"Reload": ")" << c.stored << R"("}}})";
    EXPECT_TRUE(OptionsStore::Attach(file).empty());
    EXPECT_EQ(Bindings::Of(Action::Reload), c.control);

    // Drops the entry that came from the file, so the name saved next has to be produced by Bind.
    // Otherwise "t" could simply be carried through unchanged.
    Bindings::RestoreDefaults();
    Bindings::Bind(Action::Reload, c.control);
    ASSERT_TRUE(OptionsStore::Save());
    OptionsStore::Reset();
    OptionsStore::Attach(file);
    // at() throws if there is no entry, so no row may use R: binding Reload to its own default
    // stores nothing.
    EXPECT_EQ(OptionsStore::Current().bindings.at("Reload"), c.written);
    EXPECT_EQ(Bindings::Of(Action::Reload), c.control);
    OptionsStore::Reset();
    std::filesystem::remove_all(pattern);
}

// Several rows read one spelling and write another: "t" becomes "T", "Mouse X2" becomes "Mouse 5",
// "Keypad 0" becomes "Keypad0" and "Grave" becomes "Backquote".
INSTANTIATE_TEST_SUITE_P(
    Names, StoredBindingTable,
    ::testing::Values(
        StoredBinding{"letter", "T", Control::OfKey(Key::T), "T"},
        StoredBinding{"lower_case_letter", "t", Control::OfKey(Key::T), "T"},
        StoredBinding{"digit", "Digit4", Control::OfKey(Key::Digit4), "Digit4"},
        StoredBinding{"shift", "LeftShift", Control::OfKey(Key::LeftShift), "LeftShift"},
        StoredBinding{"alias", "Ctrl", Control::OfKey(Key::LeftControl), "LeftControl"},
        StoredBinding{"function_key", "F5", Control::OfKey(Key::F5), "F5"},
        StoredBinding{"mouse_left", "Mouse Left", Control::OfMouse(0), "Mouse Left"},
        StoredBinding{"mouse_middle", "Mouse Middle", Control::OfMouse(2), "Mouse Middle"},
        StoredBinding{"wheel", "Wheel Down", Control::OfWheel(-1), "Wheel Down"},
        StoredBinding{"side_button", "Mouse 4", Control::OfMouse(3), "Mouse 4"},
        StoredBinding{"side_button_by_sdl_name", "Mouse X2", Control::OfMouse(4), "Mouse 5"},
        StoredBinding{"keypad_digit", "Keypad5", Control::OfKey(Key::Keypad5), "Keypad5"},
        StoredBinding{"keypad_spaced", "Keypad 0", Control::OfKey(Key::Keypad0), "Keypad0"},
        StoredBinding{"keypad_symbol", "KeypadMultiply", Control::OfKey(Key::KeypadMultiply), "KeypadMultiply"},
        StoredBinding{"punctuation", "Semicolon", Control::OfKey(Key::Semicolon), "Semicolon"},
        StoredBinding{"bracket", "LeftBracket", Control::OfKey(Key::LeftBracket), "LeftBracket"},
        StoredBinding{"backquote_alias", "Grave", Control::OfKey(Key::Backquote), "Backquote"}),
    vantage::test::CaseName());

TEST_F(BindingsTest, TheControlPressedThisFrameIsWhatANewBindingTakes) {
    world.Frame();
    // With nothing pressed the result is empty, so a screen waiting for a new binding can keep
    // waiting.
    EXPECT_FALSE(Bindings::PressedThisFrame());
    world.script().Scroll({0, -1});
    world.Frame();
    EXPECT_EQ(Bindings::PressedThisFrame(), Control::OfWheel(-1));
    world.script().HoldKey(Key::G, 1);
    world.Frame();
    // The wheel step counted for its own frame only; one frame later the key is reported instead.
    EXPECT_EQ(Bindings::PressedThisFrame(), Control::OfKey(Key::G));
    world.Frame();
    world.script().HoldMouse(4, 1);
    world.Frame();
    // The cursor was never locked here, so this query, unlike Held for Fire, also accepts mouse
    // buttons while the cursor is free.
    EXPECT_EQ(Bindings::PressedThisFrame(), Control::OfMouse(4)) << "a side button, cursor free or not";
    world.Frame();
    world.script().HoldKey(Key::Keypad7, 1);
    world.Frame();
    EXPECT_EQ(Bindings::PressedThisFrame(), Control::OfKey(Key::Keypad7));
}

}  // namespace
}  // namespace vantage::testing
