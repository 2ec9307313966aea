// The mouse lights the button under it and a held press looks pressed only while over its button;
// fingers, covered buttons, unusable ones and a locked cursor light nothing.
#include <functional>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/ModalPanel.h"
#include "tests/common/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace vantage::testing {
namespace {

// Screen centre at 1920 x 1080: "Play" covers 860..1060 x 490..590, "Quit" lies 300 px below.
constexpr float cx = 960, cy = 540, quitY = cy + 300, away = 10;

// Two buttons on one canvas, driven by pointer calls and whole frames. Its members are public
// because the table's lambdas work on the fixture from outside the class.
class Hover : public UiFixture {
public:
    Hover() {
        canvas = MakeCanvas("Canvas");
        play = MakeButton(canvas, "Play", {0, 0}, &clicks);
        // Mid grey leaves room to brighten, so the highlighted tint can be told from the normal
        // one; white could get no lighter.
        play->normalColor = {0.5f, 0.5f, 0.5f, 1};
        quit = MakeButton(canvas, "Quit", {0, -300}, nullptr);
    }
    // The cursor lock is static state and some cases end with it on; left that way, it would keep
    // later tests from hovering anything.
    ~Hover() override { Input::SetCursorLocked(false); }
    void Frame() { runtime.Frame(1.0f / 60); }
    // Hover is checked after a frame has run, so a move is paired with one here. Cases that need
    // the state between the two call the UI system directly.
    void MoveTo(float x, float y) {
        ui.PointerMove(x, y);
        Frame();
    }
    // For the table of cases.
    UiSystem& Ui() { return ui; }
    GameObject* PanelOverAll() { return MakePanel(canvas, "Panel"); }

    GameObject* canvas = nullptr;
    Button* play = nullptr;
    Button* quit = nullptr;
    int clicks = 0;
};

enum class Look { Normal, Highlighted, Pressed, Disabled };

// A row is a small script plus the state it must leave "Play" in. The script runs on a fresh
// fixture, so the click count starts at zero.
struct HoverCase {
    const char* name;
    std::function<void(Hover&)> act;
    bool playHovered;
    Look playLook;
    int clicks;
};
void PrintTo(const HoverCase& c, std::ostream* os) { *os << c.name; }

class HoverTable : public Hover, public ::testing::WithParamInterface<HoverCase> {};

TEST_P(HoverTable, LightsOnlyWhatAPressWouldReach) {
    const HoverCase& c = GetParam();
    c.act(*this);
    EXPECT_EQ(play->IsHovered(), c.playHovered);
    // The button's own flag and the system's record of the hovered widget must agree, in the rows
    // where nothing is lit as well.
    EXPECT_EQ(ui.Hovered() == play, c.playHovered);
    const Color highlighted{0.65f, 0.65f, 0.65f, 1};  // the normal grey brightened by a step
    // The pressed and disabled colours are read from the button, so these rows hold whatever its
    // defaults are.
    const Color expected = c.playLook == Look::Highlighted ? highlighted
                           : c.playLook == Look::Pressed   ? play->pressedColor
                           : c.playLook == Look::Disabled  ? play->disabledColor
                                                           : play->normalColor;
    const Color tint = play->CurrentTint();
    EXPECT_NEAR(tint.r, expected.r, 1e-5f);
    EXPECT_NEAR(tint.a, expected.a, 1e-5f);
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_FALSE(quit->IsHovered()) << "one widget at a time, and never one the pointer is not over";
}

// The pairs that differ by one step carry the rules. A pointer that stays still gets no move
// event, so a button disabled or covered under it must lose its light through the frame alone. A
// press belongs to the button it began on: dragging off drops the pressed look, coming back
// restores it, and only a release over that button clicks.
INSTANTIATE_TEST_SUITE_P(
    Table, HoverTable,
    ::testing::Values(
        HoverCase{"no_mouse_event_yet", [](Hover& t) { t.Frame(); }, false, Look::Normal, 0},
        HoverCase{"pointer_enters", [](Hover& t) { t.MoveTo(cx, cy); }, true, Look::Highlighted, 0},
        HoverCase{"pointer_leaves_for_empty_screen",
                  [](Hover& t) {
                      t.MoveTo(cx, cy);
                      t.MoveTo(away, away);
                  },
                  false, Look::Normal, 0},
        HoverCase{"pointer_leaves_the_window",
                  [](Hover& t) {
                      t.MoveTo(cx, cy);
                      t.Ui().PointerLeft();
                      t.Frame();
                  },
                  false, Look::Normal, 0},
        HoverCase{"not_interactable",
                  [](Hover& t) {
                      t.play->interactable = false;
                      t.MoveTo(cx, cy);
                  },
                  false, Look::Disabled, 0},
        HoverCase{"made_not_interactable_under_a_still_pointer",
                  [](Hover& t) {
                      t.MoveTo(cx, cy);
                      t.play->interactable = false;
                      t.Frame();
                  },
                  false, Look::Disabled, 0},
        HoverCase{"under_a_modal_panel",
                  [](Hover& t) {
                      t.PanelOverAll()->AddComponent<ModalPanel>();
                      t.MoveTo(cx, cy);
                  },
                  false, Look::Normal, 0},
        HoverCase{"panel_opens_under_a_still_pointer",
                  [](Hover& t) {
                      t.MoveTo(cx, cy);
                      // An ordinary panel, without the modal component, is enough here, as it
                      // covers the button and would take the press.
                      t.PanelOverAll();
                      t.Frame();
                  },
                  false, Look::Normal, 0},
        HoverCase{"cursor_locked",
                  [](Hover& t) {
                      t.MoveTo(cx, cy);
                      Input::SetCursorLocked(true);
                      t.Frame();
                  },
                  false, Look::Normal, 0},
        HoverCase{"cursor_freed_again_waits_for_the_mouse_to_move",
                  [](Hover& t) {
                      t.MoveTo(cx, cy);
                      Input::SetCursorLocked(true);
                      t.Frame();
                      Input::SetCursorLocked(false);
                      // Freeing the cursor does not bring the old position back; without a fresh
                      // move this frame finds nothing under the pointer.
                      t.Frame();
                  },
                  false, Look::Normal, 0},
        HoverCase{"a_finger_lights_nothing",
                  [](Hover& t) {
                      t.Ui().PointerMove(cx, cy, 1);
                      t.Frame();
                  },
                  false, Look::Normal, 0},
        HoverCase{"pressed_over_it",
                  [](Hover& t) {
                      t.MoveTo(cx, cy);
                      // No frame follows, so the pressed look has to be there as soon as the press
                      // is handled.
                      t.Ui().PointerDown(cx, cy);
                  },
                  true, Look::Pressed, 0},
        HoverCase{"pressed_and_dragged_off_looks_unpressed",
                  [](Hover& t) {
                      t.Ui().PointerDown(cx, cy);
                      t.MoveTo(away, away);
                  },
                  false, Look::Normal, 0},
        HoverCase{"pressed_dragged_off_and_back",
                  [](Hover& t) {
                      t.Ui().PointerDown(cx, cy);
                      t.MoveTo(away, away);
                      // x = 1010 is still inside the button, which ends at 1060.
                      t.MoveTo(cx + 50, cy);
                  },
                  true, Look::Pressed, 0},
        HoverCase{"pressed_then_released_outside",
                  [](Hover& t) {
                      t.Ui().PointerDown(cx, cy);
                      t.MoveTo(away, away);
                      t.Ui().PointerUp(away, away);
                      t.Frame();
                  },
                  false, Look::Normal, 0},
        HoverCase{"pressed_then_released_over_it",
                  [](Hover& t) {
                      t.Ui().PointerDown(cx, cy);
                      t.Ui().PointerUp(cx, cy);
                      t.Frame();
                  },
                  true, Look::Highlighted, 1},
        HoverCase{"a_press_held_on_another_button_lights_no_other",
                  [](Hover& t) {
                      t.Ui().PointerDown(cx, quitY);
                      // The pointer is over "Play" but the press is held by "Quit", so neither
                      // lights: one does not own the press, the other is not under the pointer.
                      t.MoveTo(cx, cy);
                  },
                  false, Look::Normal, 0}),
    vantage::test::CaseName());

// A slider differs from a button in that it keeps following the pointer outside its rectangle, so
// it must go on looking pressed.
TEST_F(Hover, ASliderDraggedOffItKeepsItsPressedLook) {
    GameObject* o = MakeRect(canvas, "Volume", {0.5f, 0.5f}, {0, 200}, {400, 40});
    o->AddComponent<UiImage>();
    auto* slider = o->AddComponent<Slider>();
    // Offsets grow upwards and screen y downwards, so the slider 200 above the centre is at y =
    // 340.
    const float y = cy - 200;
    ui.PointerDown(cx, y);
    MoveTo(cx + 50, cy);  // off it, down over "Play"
    EXPECT_TRUE(slider->IsHovered());
    EXPECT_EQ(slider->CurrentTint(), slider->pressedColor);
    // The track runs from x = 760 to 1160, and the pointer is at 1010: 250 / 400 = 0.625. Its
    // height no longer matters during the drag.
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.625f);
    EXPECT_FALSE(play->IsHovered());
    ui.PointerUp(cx + 50, cy);
    // The release frees the hover, and this frame gives it to the widget now under the pointer.
    Frame();
    EXPECT_FALSE(slider->IsHovered());
    EXPECT_TRUE(play->IsHovered()) << "released, the pointer lights what it is over";
}

TEST_F(Hover, ContentMayNameTheHighlight) {
    // A highlight that is set is used as it is, in place of the brightened normal colour.
    quit->highlightedColor = Color{0.2f, 0.9f, 0.2f, 1};
    MoveTo(cx, quitY);
    EXPECT_EQ(quit->CurrentTint(), (Color{0.2f, 0.9f, 0.2f, 1}));
    EXPECT_EQ(quit->HighlightedTint(), (Color{0.2f, 0.9f, 0.2f, 1}));
}

TEST_F(Hover, AShownKeyboardFocusGoesWhereTheMouseComes) {
    InputSystem input;
    runtime.AddSystem(&input);
    auto* nav = canvas->AddComponent<KeyboardNavigation>();
    // Frames run after the key is scripted, so that the navigation has acted on it before the
    // checks read the focus.
    auto key = [&](Key k) {
        input.Scripted().HoldKey(k, 1);
        runtime.RunFrames(2, 1.0f / 60);
    };
    MoveTo(cx, cy);
    Frame();
    EXPECT_EQ(nav->Focused(), nullptr) << "a pointer-only player sees no focus";
    // Moved off first, so that the highlight seen after Tab can come only from the keyboard focus.
    MoveTo(away, away);
    key(Key::Tab);
    ASSERT_EQ(nav->Focused(), play);
    EXPECT_EQ(play->CurrentTint(), play->HighlightedTint()) << "the keys light a widget as the mouse does";
    EXPECT_EQ(play->normalColor, (Color{0.5f, 0.5f, 0.5f, 1})) << "its own tint is kept";

    MoveTo(cx, quitY);
    Frame();
    EXPECT_EQ(nav->Focused(), quit) << "Enter presses what is lit";
    EXPECT_TRUE(quit->focusRing);
    EXPECT_FALSE(play->focusRing);
    // The pointer still rests on "Quit" and does not move, which is what lets the key win.
    key(Key::Up);
    Frame();
    EXPECT_EQ(nav->Focused(), play) << "a pointer resting on a button does not pull the focus back";
    key(Key::Enter);
    EXPECT_EQ(clicks, 1);

    nav->focusColor = Color{1, 0.8f, 0.4f, 1};  // content may name the focus's own tint
    // With a focus colour set, the focused button's normal colour is itself replaced, unlike
    // above, where it stayed grey. The widget's own colour has to be remembered and put back when
    // the focus leaves.
    key(Key::Down);
    EXPECT_EQ(quit->normalColor, (Color{1, 0.8f, 0.4f, 1}));
    key(Key::Down);
    EXPECT_EQ(quit->normalColor, Color::White()) << "given back when the focus moves on";
    // The input system is a local, while the runtime belongs to the fixture and outlives it.
    runtime.RemoveSystem(&input);
}

TEST(TintColor, MultipliesAndAboveOneLiftsTowardWhite) {
    const Color grey{0.4f, 0.4f, 0.4f, 0.8f};
    const Color darker = TintColor(grey, {0.5f, 1, 1, 0.5f});
    EXPECT_FLOAT_EQ(darker.r, 0.2f);
    EXPECT_FLOAT_EQ(darker.g, 0.4f);
    EXPECT_FLOAT_EQ(darker.a, 0.4f);
    // Red goes 0.25 of the remaining way: 0.4 + 0.25 x 0.6 = 0.55. Green would reach 1.6 and is
    // held at 1, and a factor of 2 leaves alpha at 0.8.
    const Color lit = TintColor(grey, {1.25f, 3, 1, 2});
    EXPECT_FLOAT_EQ(lit.r, 0.55f) << "a quarter of the way to white";
    EXPECT_FLOAT_EQ(lit.g, 1.0f) << "no further than white";
    EXPECT_FLOAT_EQ(lit.a, 0.8f) << "a highlight never makes a picture more opaque";
    EXPECT_GT(TintColor(Color::White(), {1.15f, 1.15f, 1.15f, 1}).r, 0.99f);
    // Plain multiplication would leave black black; lifting makes its highlight visible.
    EXPECT_LT(TintColor({0, 0, 0, 1}, {1.15f, 1.15f, 1.15f, 1}).r, 0.16f);
}

}  // namespace
}  // namespace vantage::testing
