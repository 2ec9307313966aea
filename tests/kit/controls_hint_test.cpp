// A hint that names the player's controls reads them as bound now: after a rebinding in the
// options it names the new control, whether it was showing at the time or is shown later.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Core.h"
#include "engine/input/Bindings.h"
#include "engine/kit/ControlsHint.h"
#include "engine/services/PlayerOptions.h"
#include "engine/ui/Text.h"
#include "tests/common/CaseName.h"

using namespace vantage;

namespace {

// No separator stands between {NextWeapon} and {WheelCycle}, because the wheel's fill brings its
// own: "Q/E" is followed by ", wheel". When the fill is empty the sentence still reads "Q/E
// weapons", with no stray comma.
constexpr const char* kKeysLine =
    "{Move} move, {Fire} fire, {Zoom} scope, {Reload} reload, 1-9, {PreviousWeapon}/{NextWeapon}{WheelCycle} "
    "weapons, {Pause} pause";

// One row of the table: bind runs first and changes the bindings, then pattern is filled in and
// must come out as shown.
struct FillCase {
    const char* name;
    std::function<void()> bind;
    const char* pattern;
    const char* shown;
};

// gtest finds this through the namespace of FillCase, so the two must stay together. It makes a
// failure print the row's name instead of the raw bytes of the struct.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class ControlsHintFill : public ::testing::TestWithParam<FillCase> {
protected:
    // The bindings are shared by the whole process, so they are put back both before and after a
    // case. Otherwise a row that moves Reload to T would change what the next row reads.
    void SetUp() override { OptionsStore::Reset(); }
    void TearDown() override { OptionsStore::Reset(); }
};

TEST_P(ControlsHintFill, NamesTheControlsInForce) {
    GetParam().bind();
    EXPECT_EQ(ControlsHint::Fill(GetParam().pattern), GetParam().shown);
}

// Four letter keys for moving are run together as "WASD", but once one of them is Up they are
// split as "Up/A/S/D". Giving ZoomIn a key empties {WheelCycle}. An unknown name and a brace that
// is never closed both come out unchanged.
INSTANTIATE_TEST_SUITE_P(
    Bindings, ControlsHintFill,
    ::testing::Values(
        FillCase{"Defaults", [] {}, kKeysLine,
                 "WASD move, left click fire, right click scope, R reload, 1-9, Q/E, wheel weapons, Esc pause"},
        FillCase{"Rebound", [] {
                     Bindings::Bind(Action::Reload, Control::OfKey(Key::T));
                     Bindings::Bind(Action::Fire, Control::OfKey(Key::F));
                     Bindings::Bind(Action::Zoom, Control::OfMouse(2));
                     Bindings::Bind(Action::Pause, Control::OfKey(Key::P));
                 },
                 kKeysLine, "WASD move, F fire, middle click scope, T reload, 1-9, Q/E, wheel weapons, P pause"},
        FillCase{"WalkingOffTheLetters", [] { Bindings::Bind(Action::MoveForward, Control::OfKey(Key::Up)); },
                 "{Move} move", "Up/A/S/D move"},
        FillCase{"ZoomStepsOnKeys", [] { Bindings::Bind(Action::ZoomIn, Control::OfKey(Key::Z)); },
                 "{PreviousWeapon}/{NextWeapon}{WheelCycle} weapons", "Q/E weapons"},
        FillCase{"UnknownNamesStay", [] {}, "{Jump} jump, {Reload", "{Jump} jump, {Reload"}),
    vantage::test::CaseName());

class ControlsHintLabel : public ::testing::Test {
protected:
    // The label starts as "stale" so that a right text can only have come from the hint. The
    // pattern is set before EndBuild, and the first test expects it filled in without a frame
    // having run.
    void SetUp() override {
        OptionsStore::Reset();
        world.BeginBuild();
        holder = world.CreateObject("Hint");
        text = holder->AddComponent<Text>();
        text->text = "stale";
        holder->AddComponent<ControlsHint>()->pattern = "{Reload} to reload";
        world.EndBuild();
    }
    void TearDown() override { OptionsStore::Reset(); }

    // Must stay above world, which is bound to this runtime's world: members are initialised in
    // the order they are declared.
    Runtime runtime;
    World& world = runtime.GetWorld();
    GameObject* holder = nullptr;
    Text* text = nullptr;
};

TEST_F(ControlsHintLabel, FollowsARebindingWhileShowing) {
    EXPECT_EQ(text->text, "R to reload");
    Bindings::Bind(Action::Reload, Control::OfKey(Key::T));
    EXPECT_EQ(text->text, "T to reload") << "no frame needs to pass";
    Bindings::RestoreDefaults();
    EXPECT_EQ(text->text, "R to reload");
}

// Rebinds while the hint is hidden, when the label must keep its old text, and then shows it,
// which must refresh the label at once.
TEST_F(ControlsHintLabel, AHiddenHintReadsTheNewBindingWhenShown) {
    holder->SetActive(false);
    Bindings::Bind(Action::Reload, Control::OfKey(Key::T));
    EXPECT_EQ(text->text, "R to reload") << "a hidden hint is left alone";
    holder->SetActive(true);
    EXPECT_EQ(text->text, "T to reload");
    world.Destroy(holder);
    // The destruction gets a frame to take effect before the last rebinding. No expectation
    // follows that call: the test passes if telling the remaining listeners does not touch the
    // destroyed hint.
    runtime.RunFrames(1, 0.016f);
    Bindings::Bind(Action::Reload, Control::OfKey(Key::Y));  // a destroyed hint is no longer told
}

}  // namespace
