// A HUD canvas that steps aside while a modal panel (a mode's end or pause panel) is up, and
// comes back when the panel goes.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/HiddenUnderPanels.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/ScriptWidgets.h"

namespace vantage::testing {
namespace {

class HiddenUnderPanelsTest : public UiFixture {
protected:
    HiddenUnderPanelsTest() {
        hud = MakeCanvas("KitHud", 1);
        hud->AddComponent<HiddenUnderPanels>();
        // Offsets count from the screen's centre with y up, so the button's centre lands at pixel
        // (260, 840); TapFire repeats that sum with y turned over.
        fire = MakeButton(hud, "FireButton", {-700, -300}, &fireClicks);
        GameObject* modeCanvas = MakeCanvas("ModeCanvas", 2);
        panel = MakePanel(modeCanvas, "CompletePanel");
        // The panel covers only 768 to 1152 by 432 to 648, well away from the button. A tap that
        // fails while it is up therefore fails because the HUD is hidden, not because the panel
        // lies over it.
        panel->GetComponent<UiRect>()->anchorMin = {0.4f, 0.4f};  // a dialog in the middle only
        panel->GetComponent<UiRect>()->anchorMax = {0.6f, 0.6f};
        panel->AddComponent<ModalPanel>();
        panel->SetActive(false);
        // Runs one frame with the panel down, so each test starts from a HUD that is laid out.
        Frame();
    }
    void Frame() { runtime.Frame(1.0f / 60); }
    void TapFire() { Tap(1920 / 2.0f - 700, 1080 / 2.0f + 300); }

    GameObject* hud = nullptr;
    GameObject* panel = nullptr;
    Button* fire = nullptr;
    int fireClicks = 0;
};

TEST_F(HiddenUnderPanelsTest, GoesWhileAPanelIsUpAndComesBackAfter) {
    ASSERT_TRUE(WidgetDrawn(fire->gameObject()));
    TapFire();
    ASSERT_EQ(fireClicks, 1) << "the tap lands on the HUD's button";

    panel->SetActive(true);
    Frame();
    EXPECT_FALSE(WidgetDrawn(fire->gameObject())) << "the HUD is drawn over by nothing, yet stays off";
    EXPECT_TRUE(fire->gameObject().ActiveInHierarchy()) << "its objects keep running";
    TapFire();
    EXPECT_EQ(fireClicks, 1) << "a hidden HUD takes no pointer";

    panel->SetActive(false);
    Frame();
    EXPECT_TRUE(WidgetDrawn(fire->gameObject()));
    TapFire();
    EXPECT_EQ(fireClicks, 2);
}

TEST_F(HiddenUnderPanelsTest, AWidgetOfAnInactiveCanvasIsNotDrawn) {
    // No frame follows, so the answer must come from the objects' active state at once.
    hud->SetActive(false);
    EXPECT_FALSE(WidgetDrawn(fire->gameObject()));
}

}  // namespace
}  // namespace vantage::testing
