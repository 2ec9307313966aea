// Panels played without a pointer: the pad's d-pad and A as well as the keys, panels that take the
// focus only while a modal panel is up, and widgets that keep the focus away.
#include "engine/input/InputSystem.h"
#include "engine/ui/KeyboardNavigation.h"
#include "engine/ui/ModalPanel.h"
#include "tests/ui/UiFixture.h"

namespace vantage::testing {
namespace {

class Navigation : public UiFixture {
protected:
    Navigation() {
        runtime.AddSystem(&input);
        canvas = MakeCanvas("Canvas");
        nav = canvas->AddComponent<KeyboardNavigation>();
        top = MakeButton(canvas, "Top", {0, 200}, &topClicks);
        bottom = MakeButton(canvas, "Bottom", {0, -200}, &bottomClicks);
    }
    ~Navigation() override { runtime.RemoveSystem(&input); }
    void Pad(GamepadButton b) {
        input.Scripted().HoldGamepadButton(b, 1);
        runtime.RunFrames(2, 1.0f / 60);
    }
    void Key(vantage::Key k) {
        input.Scripted().HoldKey(k, 1);
        runtime.RunFrames(2, 1.0f / 60);
    }

    InputSystem input;
    GameObject* canvas = nullptr;
    KeyboardNavigation* nav = nullptr;
    Button* top = nullptr;
    Button* bottom = nullptr;
    int topClicks = 0, bottomClicks = 0;
};

TEST_F(Navigation, TheDpadMovesTheFocusAndAPressesIt) {
    Pad(GamepadButton::A);
    EXPECT_EQ(nav->Focused(), top) << "the first press shows the focus instead of pressing the unseen";
    EXPECT_EQ(topClicks, 0);
    EXPECT_TRUE(top->focusRing);
    Pad(GamepadButton::DpadDown);
    EXPECT_EQ(nav->Focused(), bottom);
    EXPECT_FALSE(top->focusRing) << "one ring at a time";
    Pad(GamepadButton::A);
    EXPECT_EQ(bottomClicks, 1);
    Pad(GamepadButton::DpadUp);
    Key(vantage::Key::Enter);
    EXPECT_EQ(topClicks, 1);
}

TEST_F(Navigation, AWidgetThatIsNotNavigableNeverTakesTheFocus) {
    top->navigable = false;
    for (int i = 0; i < 3; ++i) {
        Key(vantage::Key::Tab);
        EXPECT_EQ(nav->Focused(), bottom);
    }
}

TEST_F(Navigation, UnderPlayOnlyAModalPanelTakesTheKeys) {
    nav->modalOnly = true;
    Key(vantage::Key::Tab);
    Key(vantage::Key::Enter);
    EXPECT_EQ(nav->Focused(), nullptr);
    EXPECT_EQ(topClicks, 0) << "Enter in play is not a press of the HUD";

    GameObject* panel = MakePanel(canvas, "Panel");
    panel->AddComponent<ModalPanel>();
    int resumes = 0;
    MakeButton(panel, "Resume", {0, 0}, &resumes);
    Key(vantage::Key::Down);
    Key(vantage::Key::Enter);
    EXPECT_EQ(resumes, 1) << "the panel covers the HUD's buttons, so its own is the one reached";

    World().Destroy(panel);
    runtime.RunFrames(2, 1.0f / 60);
    EXPECT_EQ(nav->Focused(), nullptr) << "play again: no focus left on screen";
}

}  // namespace
}  // namespace vantage::testing
