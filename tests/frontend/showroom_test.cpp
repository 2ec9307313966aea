// The car showroom from its scene file: cycling the cars with wrap-around, the buttons out of the
// way while the player presses on the scene, the turntable under a drag, the car's name, and the
// way in from the menu's garage button and out by the back button and Escape.
#include "game/frontend/CarCaption.h"
#include "game/frontend/CarsMenu.h"
#include "game/frontend/Turntable.h"
#include "tests/frontend/MenuFixture.h"

namespace frontend_test {
namespace {

// Window pixels of the 1920x1080 layout.
const Vec2 kNext{1790, 540};
// Mirrors kNext about the middle of the screen: 960 - 830 = 130 and 960 + 830 = 1790.
const Vec2 kPrevious{130, 540};
const Vec2 kBack{150, 80};
const Vec2 kScene{960, 600};  // the car, no widget over it

class Showroom : public MenuFixture {
protected:
    Showroom() {
        // The positions above are only right at this size, so it is set before any input is sent.
        input.SetScreenSize(1920, 1080);
        // What the program's window glue does with the mouse: presses reach the widgets.
        mouseGlue = input.AddEventListener([this](const SDL_Event& e) {
            // Only the left button presses widgets, while every motion is passed on. Finger events
            // are not forwarded here.
            if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) ui.PointerDown(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) ui.PointerUp(e.button.x, e.button.y);
            if (e.type == SDL_MOUSEMOTION) ui.PointerMove(e.motion.x, e.motion.y);
        });
    }
    // The listener captures this fixture, so it must be gone before the fixture is.
    ~Showroom() override { input.RemoveEventListener(mouseGlue); }
    int mouseGlue = 0;

    CarsMenu& Open() {
        // Loads at once, without the menu or its loading bar. The frame after it lets the scene
        // run once before a test looks at it.
        scenes.LoadSceneNow("Showroom");
        Frames(1);
        return Cars();
    }
    CarsMenu& Cars() {
        // Looked up on each call, so the result belongs to the scene loaded now. A reference kept
        // from before a scene change must not be used.
        auto* c = runtime.GetWorld().FindObjectOfType<CarsMenu>(true);
        // A reference cannot report a missing object, so the exception does; GoogleTest turns it
        // into a failure of the running test.
        if (!c) throw std::runtime_error("no CarsMenu in the scene");
        return *c;
    }
    /// Indices of the cars shown now.
    std::vector<int> ShownCars() {
        // Collects every visible car rather than the current one, so comparing with a single index
        // also proves that all the others are hidden.
        std::vector<int> out;
        const CarsMenu& c = Cars();
        for (size_t i = 0; i < c.Cars.size(); ++i)
            if (Shown(c.Cars[i])) out.push_back(int(i));
        return out;
    }
    bool ButtonsShown() { return Shown(Cars().Buttons); }
    ScriptedInput& In() { return input.Scripted(); }
};

TEST_F(Showroom, StartsOnTheFirstCarAndCyclesWithWrapAround) {
    CarsMenu& c = Open();
    const int n = int(c.Cars.size());
    // With only two cars, next and previous would lead to the same one and the directions could
    // not be told apart.
    ASSERT_GE(n, 3);
    EXPECT_EQ(ShownCars(), std::vector<int>{0});
    for (int i = 1; i < n; ++i) c.NextCar();
    EXPECT_EQ(ShownCars(), std::vector<int>{n - 1});
    c.NextCar();
    EXPECT_EQ(ShownCars(), std::vector<int>{0}) << "next from the last shows the first";
    c.PreviousCar();
    EXPECT_EQ(ShownCars(), std::vector<int>{n - 1}) << "previous from the first shows the last";
    EXPECT_EQ(c.currentCar, n - 1);
}

TEST_F(Showroom, ACurrentCarBeyondTheListIsNotReadPast) {
    CarsMenu& c = Open();
    // An index past the end counts as beyond the last car, so next wraps to the first, which was
    // visible all along.
    c.currentCar = int(c.Cars.size()) + 3;
    c.NextCar();
    EXPECT_EQ(ShownCars(), std::vector<int>{0});
    c.currentCar = -4;
    c.PreviousCar();
    // -4 names no car that could be hidden, so car 0 stays visible while previous wraps to the
    // last one. Both are therefore shown.
    EXPECT_EQ(ShownCars(), (std::vector<int>{0, int(c.Cars.size()) - 1}));
}

TEST_F(Showroom, ATapOnAButtonChangesTheCarAndTheButtonsStay) {
    Open();
    // A press on a widget must not count as a press on the scene. If it did, the buttons would
    // vanish under the pointer before the release.
    In().PressMouse(0, kNext);
    Frames(1);
    EXPECT_TRUE(ButtonsShown());
    In().ReleaseMouse(0, kNext);
    Frames(1);
    EXPECT_TRUE(ButtonsShown());
    EXPECT_EQ(ShownCars(), std::vector<int>{1});
    // Two clicks back from car 1 pass car 0 and wrap to the last.
    In().ClickMouse(kPrevious);
    Frames(2);
    In().ClickMouse(kPrevious);
    Frames(2);
    EXPECT_EQ(ShownCars(), std::vector<int>{int(Cars().Cars.size()) - 1});
    EXPECT_TRUE(ButtonsShown());
}

struct HeldPress {
    const char* name;
    bool touch;
};
const HeldPress kHeldPresses[] = {{"mouse", false}, {"finger", true}};

// Runs the same press once with the mouse and once with a finger, as the two reach the game by
// different input calls.
class ShowroomPress : public Showroom, public ::testing::WithParamInterface<HeldPress> {};

TEST_P(ShowroomPress, APressOnTheSceneHidesTheButtonsUntilReleased) {
    Open();
    const bool touch = GetParam().touch;
    if (touch) In().TouchBegin(1, kScene);
    else In().PressMouse(0, kScene);
    Frames(1);
    EXPECT_FALSE(ButtonsShown()) << "gone from the first frame of the press";
    Frames(30);
    EXPECT_FALSE(ButtonsShown()) << "still pressed";
    if (touch) In().TouchEnd(1, kScene);
    else In().ReleaseMouse(0, kScene);
    Frames(2);
    EXPECT_TRUE(ButtonsShown()) << "back once nothing is pressed";
    EXPECT_EQ(ShownCars(), std::vector<int>{0}) << "a press on the scene changes no car";
}

INSTANTIATE_TEST_SUITE_P(Devices, ShowroomPress, ::testing::ValuesIn(kHeldPresses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Showroom, ADragOnTheSceneTurnsTheCarAndItTurnsOnItsOwnAfterwards) {
    Open();
    Turntable* table = runtime.GetWorld().FindObjectOfType<Turntable>(true);
    ASSERT_NE(table, nullptr);
    // Reads the rotation afresh at each call; only the turn about the vertical axis matters here.
    auto yaw = [&] { return math::EulerAngles(table->transform().Rotation()).y; };
    In().PressMouse(0, kScene);
    Frames(1);
    // Taken after the frame of the press, so that turning on its own before the drag does not
    // enter the difference.
    const float before = yaw();
    In().MoveMouse(kScene + Vec2(100, 0));
    Frames(1);
    EXPECT_TRUE(table->Dragging());
    // Dragging right turns the car by a negative angle. The remainder folds the difference into
    // -180 to 180: from 10 to 350 degrees reads as -20, not 340. This works as long as 100 pixels
    // turn the car less than half a circle.
    EXPECT_NEAR(std::remainder(yaw() - before, 360.0f), -100 * table->degreesPerPixel, 0.5f);
    In().ReleaseMouse(0, kScene + Vec2(100, 0));
    Frames(2);
    const float released = yaw();
    // Half the delay must pass without movement. The full delay added below makes one and a half,
    // which leaves half a delay of turning to measure.
    Seconds(table->idleDelay * 0.5f);
    EXPECT_NEAR(yaw(), released, 1e-3f) << "held still for a moment after the drag";
    Seconds(table->idleDelay);
    EXPECT_GT(std::abs(std::remainder(yaw() - released, 360.0f)), 1.0f) << "turning on its own again";
}

TEST_F(Showroom, TheCaptionNamesTheCarShown) {
    CarsMenu& c = Open();
    Text* name = runtime.GetWorld().FindObjectOfType<CarCaption>(true)->label.Get();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text, CarCaption::DisplayName(c.Cars[0]->Name()));
    c.NextCar();
    // The car was changed by a direct call, so a frame is run before the caption is read.
    Frames(1);
    EXPECT_EQ(name->text, CarCaption::DisplayName(c.Cars[1]->Name()));
    EXPECT_EQ(CarCaption::DisplayName("City_Taxi"), "CITY TAXI");
}

TEST_F(Showroom, TheGarageButtonOpensItAndBackReturnsToTheMenu) {
    Progress(1, 1, 1);
    OpenMenu();
    // The layout's middle is at 540, so this clicks at height 675.
    In().ClickMouse(Vec2(960, 540 + 135));  // the garage button, below the weapons
    Frames(3);
    // Stops the test here if the showroom did not open, since the next click would otherwise land
    // on the menu.
    ASSERT_EQ(scenes.CurrentScene(), "Showroom");
    In().ClickMouse(kBack);
    Frames(3);
    EXPECT_EQ(scenes.CurrentScene(), "MainMenu");
    EXPECT_TRUE(Shown(Menu().main_Panel));
}

TEST_F(Showroom, EscapeLeavesOnceReleasedSoTheMenuDoesNotAskToQuit) {
    Progress(1, 1, 1);
    // Starts in the showroom directly; the progress stored before it is for the menu that loads
    // later.
    Open();
    In().PressKey(Key::Escape);
    Frames(10);
    EXPECT_EQ(scenes.CurrentScene(), "Showroom") << "held: still here";
    // Leaving waits for the release because the menu's main panel answers Escape with the quit
    // dialog: a key still held at the change of scene could open it.
    In().ReleaseKey(Key::Escape);
    Frames(3);
    ASSERT_EQ(scenes.CurrentScene(), "MainMenu");
    EXPECT_TRUE(Shown(Menu().main_Panel));
    EXPECT_FALSE(Shown(Menu().quit_Panel));
}

}  // namespace
}  // namespace frontend_test
