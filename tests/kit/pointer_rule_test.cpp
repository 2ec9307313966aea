// The mouse in play as a player meets it: presses belong to what they began on, panels take the
// pointer and still the rifle, the touch controls answer fingers only, and the pause keys reach
// the game once.
#include <gtest/gtest.h>

#include "engine/input/FocusPause.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/kit/KitFixture.h"

using namespace vantage;
using namespace vantage::test;

namespace {

constexpr Vec2 kOpenSky{640, 360};     // no widget here
constexpr Vec2 kPauseButton{1200, 60};  // the widget's centre (screen pixels, 1280 x 720)

// Joins the input system, the UI and a rig in one runtime, and counts what each press led to: the
// two hooks count for the rifle's controls, the button's listener for the widget.
struct PointerRuleTest : KitFixture {
    InputSystem input;
    UiSystem ui{&world};
    Rig rig;
    int fireHeld = 0, zoomHeld = 0, widgetClicks = 0;
    GameObject* canvas = nullptr;

    void SetUp() override {
        runtime.AddSystem(&input);
        runtime.AddSystem(&ui);
        ui.SetScreenSize(1280, 720);
        KitHooks::Get().fireControlHeld = [this] { ++fireHeld; };
        KitHooks::Get().zoomControlHeld = [this] { ++zoomHeld; };
        rig = MakeRig();
        rig.input->readDevices = true;
        canvas = world.CreateObject("Hud");
        Canvas* c = canvas->AddComponent<Canvas>();
        // Without scaling, one canvas unit is one screen pixel, so the widget rectangles and the
        // scripted mouse positions use the same numbers.
        c->scaleWithScreenSize = false;
        // The rectangle is built round its centre: 1200, 60 gives x 1150 to 1250 and y 10 to 110.
        Button* pause = Widget("PauseButton", {kPauseButton.x - 50, kPauseButton.y - 50, 100, 100})->AddComponent<Button>();
        pause->onClick.AddListener([this] { ++widgetClicks; });
        // Widgets go to the UI only through the app's glue; here, as it does: not while locked.
        input.AddEventListener([this](const SDL_Event& e) {
            // While the cursor is locked its position means nothing to the widgets, so neither
            // press nor release is passed on.
            if (Input::CursorLocked()) return;
            if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT)
                ui.PointerDown(float(e.button.x), float(e.button.y));
            if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT)
                ui.PointerUp(float(e.button.x), float(e.button.y));
        });
        Frames(1);
    }
    // Both systems are members of this fixture, so the runtime has to drop them before they are
    // destroyed.
    void TearDown() override {
        runtime.RemoveSystem(&ui);
        runtime.RemoveSystem(&input);
    }
    /// A widget at `r` (x, y, width, height in screen pixels from the top-left corner).
    GameObject* Widget(const std::string& name, ScreenRect r) {
        GameObject* o = world.CreateObject(name, &canvas->transform());
        UiRect* rect = o->AddComponent<UiRect>();
        // Anchor and pivot are both the top-left corner, where UI height counts upwards. A widget
        // 10 pixels down therefore gets an anchored y of -10.
        rect->anchorMin = rect->anchorMax = {0, 1};
        rect->pivot = {0, 1};
        rect->anchoredPosition = {r.x, -r.y};
        rect->sizeDelta = {r.width, r.height};
        o->AddComponent<UiImage>();
        return o;
    }
    ScriptedInput& Play() { return input.Scripted(); }
    // The extra frame lets the systems see the freed cursor before the test goes on.
    void FreeCursor() {
        Input::SetCursorLocked(false);
        Frames(1);
    }
    // A running count for the weapon, so a test that fires repeatedly has to compare it with an
    // earlier value.
    int Shots() const { return rig.weapon->LastShot().shotsFired; }
};

// One press with the state it starts from and everything it may change, so that each row also
// checks what must not happen.
struct PressCase {
    const char* name;
    bool locked;  // the cursor at the press
    Vec2 at;
    int button;   // 0 left, 1 right
    bool wantShot, wantZoom, wantLockedAfter;
    int wantWidgetClicks;
};

TEST_F(PointerRuleTest, APressBelongsToWhatItBeganOn) {
    const PressCase cases[] = {
        {"locked, left: fires", true, kOpenSky, 0, true, false, true, 0},
        {"locked, right: zooms", true, kOpenSky, 1, false, true, true, 0},
        {"locked, left over the hidden pointer's widget: still the rifle's", true, kPauseButton, 0, true, false, true, 0},
        {"free, left on a widget: the widget's", false, kPauseButton, 0, false, false, false, 1},
        {"free, right on a widget: nothing", false, kPauseButton, 1, false, false, false, 0},
        {"free, left elsewhere: takes the mouse back, no shot", false, kOpenSky, 0, false, false, true, 0},
        {"free, right elsewhere: takes the mouse back, no zoom", false, kOpenSky, 1, false, false, true, 0},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        Input::SetCursorLocked(c.locked);
        // A zoom left by the row before would otherwise count as this row's result.
        rig.weapon->SetZoom(false);
        Frames(20);  // the rifle is ready again
        fireHeld = zoomHeld = widgetClicks = 0;
        const int shotsBefore = Shots();
        // The pointer gets a frame to arrive, so that the press begins at the place under test.
        Play().MoveMouse(c.at);
        Frames(1);
        Play().HoldMouse(c.button, 6);  // held: a press that took the mouse back must not fire later
        // Eight frames outlast the six of the hold, so the release is played too and the checks
        // see the state after it.
        Frames(8);
        EXPECT_EQ(Shots() > shotsBefore, c.wantShot);
        EXPECT_EQ(fireHeld > 0, c.wantShot);
        EXPECT_EQ(zoomHeld > 0, c.wantZoom);
        EXPECT_EQ(rig.player->zoomed, c.wantZoom);
        EXPECT_EQ(Input::CursorLocked(), c.wantLockedAfter);
        EXPECT_EQ(widgetClicks, c.wantWidgetClicks);
    }
}

TEST_F(PointerRuleTest, AModalPanelFreesTheCursorAndStillsTheRifleAndPlayTakesTheMouseBackAsItWas) {
    ASSERT_TRUE(Input::CursorLocked());
    GameObject* panel = Widget("Panel", {0, 0, 1280, 720});
    panel->AddComponent<ModalPanel>();
    Frames(1);
    EXPECT_FALSE(Input::CursorLocked()) << "the panel gets the pointer";
    // Both a mouse movement and a gamepad trigger are tried, since the panel has to still every
    // device and not just the pointer.
    Play().Look({40, 0}, 2);
    Play().HoldGamepadAxis(GamepadAxis::RightTrigger, 1, 2);
    Frames(3);
    EXPECT_FLOAT_EQ(rig.look->Horizontal(), 0);
    EXPECT_EQ(Shots(), 0);

    // The press that closes the panel (as RESUME does) is held on past it: it stays the panel's.
    Play().MoveMouse(kOpenSky);
    Play().HoldMouse(0, 6);
    Frames(2);
    // The panel goes two frames into a six-frame hold, so the button is still down when play
    // resumes.
    world.Destroy(panel);
    Frames(8);
    EXPECT_TRUE(Input::CursorLocked()) << "play takes the mouse back by itself";
    EXPECT_EQ(Shots(), 0) << "the press that began on the panel does not fire";
    // A fresh press has to fire, which shows that the rifle was held back for the old press and
    // not left switched off.
    Play().HoldMouse(0, 1);
    Frames(3);
    EXPECT_EQ(Shots(), 1);

    // A cursor that was free when the panel came stays free after it.
    Input::SetCursorLocked(false);
    panel = Widget("Panel", {0, 0, 1280, 720});
    panel->AddComponent<ModalPanel>();
    Frames(2);
    world.Destroy(panel);
    Frames(2);
    EXPECT_FALSE(Input::CursorLocked());
}

TEST_F(PointerRuleTest, TheOnScreenControlsAreForFingersOnly) {
    GameObject* fire = Widget("FireButton", {1100, 500, 120, 120});
    rig.input->fireButton = fire->AddComponent<Button>();
    Frames(1);
    EXPECT_FALSE(fire->ActiveSelf()) << "hidden until the screen is touched";

    // The touch lands well away from the button, so it reveals the controls without pressing one.
    Play().TouchBegin(3, {100, 100});
    Play().TouchEnd(3, {100, 100});
    Frames(2);
    ASSERT_TRUE(fire->ActiveSelf());
    FreeCursor();
    // The point is the button's centre, 1100 + 60 and 500 + 60. The call goes straight to the UI
    // and skips the listener set up in SetUp.
    ui.PointerDown(1160, 560);  // the mouse (pointer 0) on the control
    Frames(3);
    ui.PointerUp(1160, 560);
    EXPECT_EQ(Shots(), 0) << "a mouse press on a touch control is inert";
    ui.PointerDown(1160, 560, 5);  // a finger
    // The frame between down and up gives the rig a chance to read the finger as held.
    Frames(1);
    ui.PointerUp(1160, 560, 5);
    EXPECT_EQ(Shots(), 1);
}

// ---- pause keys --------------------------------------------------------------------------

struct PauseKeysTest : PointerRuleTest {
    bool canPause = true, paused = false;
    int pauses = 0, resumes = 0;
    void SetUp() override {
        PointerRuleTest::SetUp();
        KitHooks::Get().pauseRequested = [this] {
            if (!canPause || paused) return false;
            paused = true;
            ++pauses;
            return true;
        };
        KitHooks::Get().resumeRequested = [this] {
            if (!paused) return false;
            paused = false;
            ++resumes;
            return true;
        };
    }
    void TearDown() override {
        // The setting outlives the fixture, so it is put back for the tests that follow.
        focus_pause::SetEnabled(true);
        PointerRuleTest::TearDown();
    }
};

TEST_F(PauseKeysTest, EscapeAndStartPauseAndGoOnAndEachPressDoesOneThing) {
    Play().HoldKey(Key::Escape, 1);
    Frames(2);
    EXPECT_EQ(pauses, 1);
    // Escape serves both ways; if one press were read twice, the pause would be undone at once and
    // resumes would be 1.
    EXPECT_EQ(resumes, 0) << "the press that paused does not also resume";
    Play().HoldKey(Key::Escape, 1);
    Frames(2);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(pauses, 1);
    Play().HoldGamepadButton(GamepadButton::Start, 1);
    Frames(2);
    EXPECT_EQ(pauses, 2);
    Play().HoldGamepadButton(GamepadButton::B, 1);
    Frames(2);
    EXPECT_EQ(resumes, 2) << "B goes back from the pause";
}

TEST_F(PauseKeysTest, AKeyAnotherReaderUsedIsNotReadAgain) {
    input.AddEventListener([](const SDL_Event& e) {
        // The listener marks the key as used while the event is delivered, before the rig reads
        // its keys for the frame.
        if (e.type == SDL_KEYDOWN) Input::UseKeyDown(Key::Escape);  // as an ad's close does
    });
    Play().HoldKey(Key::Escape, 1);
    Frames(2);
    EXPECT_EQ(pauses, 0);
    // Escape's other effect, freeing the cursor, must not happen either.
    EXPECT_TRUE(Input::CursorLocked());
}

TEST_F(PauseKeysTest, WithNothingToPauseEscapeGivesTheCursorBack) {
    // The hook now answers false, and that refusal is what leaves Escape to free the cursor.
    canPause = false;
    Play().HoldKey(Key::Escape, 1);
    Frames(2);
    EXPECT_EQ(pauses, 0);
    EXPECT_FALSE(Input::CursorLocked());
}

TEST_F(PauseKeysTest, LosingTheFocusPausesUnlessThePlayerTurnedItOff) {
    Play().WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(1);
    EXPECT_EQ(pauses, 1);
    // Cleared directly, without the resume hook. If it stayed true the hook would refuse anyway,
    // and the unchanged count below would prove nothing about the setting.
    paused = false;
    focus_pause::SetEnabled(false);
    Play().WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    EXPECT_EQ(pauses, 1);
    focus_pause::SetEnabled(true);
    Play().WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    Frames(1);
    EXPECT_EQ(pauses, 2);
}

TEST_F(PauseKeysTest, NoPauseOverAPanelOfItsOwn) {
    Widget("GameOver", {0, 0, 1280, 720})->AddComponent<ModalPanel>();
    Frames(1);
    Play().HoldKey(Key::Escape, 1);
    Play().WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    Frames(2);
    // The hook would accept here, as canPause is true and paused false, so a count of 0 means that
    // neither the key nor the lost focus reached it.
    EXPECT_EQ(pauses, 0);
}

}  // namespace
