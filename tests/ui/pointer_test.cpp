#include "tests/ui/UiFixture.h"

namespace vantage::testing {
namespace {

// Screen centre at 1920 x 1080; a button made at (0, 0) covers 860..1060 x 490..590.
constexpr float cx = 960, cy = 540;

TEST_F(UiFixture, ATapOnAButtonClicksItOnce) {
    int clicks = 0;
    MakeButton(MakeCanvas("Canvas"), "Play", {0, 0}, &clicks);
    Tap(cx, cy);
    EXPECT_EQ(clicks, 1);
    Tap(10, 10);  // outside
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ReleasingAwayFromThePressedButtonDoesNotClick) {
    int clicks = 0;
    Button* b = MakeButton(MakeCanvas("Canvas"), "Play", {0, 0}, &clicks);
    ui.PointerDown(cx, cy);
    EXPECT_TRUE(b->IsPressed());
    ui.PointerUp(10, 10);
    EXPECT_FALSE(b->IsPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, TheTopMostWidgetTakesThePointer) {
    int below = 0, above = 0, otherCanvas = 0;
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Below", {0, 0}, &below);
    MakeButton(canvas, "Above", {50, 0}, &above);  // a later sibling overlaps the right part
    Tap(cx + 80, cy);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Tap(cx - 80, cy);
    EXPECT_EQ(below, 1);

    // A canvas with a higher sort order lies above the others, also above one enabled later.
    GameObject* top = MakeCanvas("Popup", 10);
    MakeButton(top, "Ok", {0, 0}, &otherCanvas);
    GameObject* late = MakeCanvas("Late", 0);
    MakeButton(late, "Hidden", {0, 0}, nullptr);
    Tap(cx, cy);
    EXPECT_EQ(otherCanvas, 1);
    EXPECT_EQ(above + below, 2);
}

TEST_F(UiFixture, APanelOverAButtonBlocksItUntilHidden) {
    int clicks = 0;
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Play", {0, 0}, &clicks);
    GameObject* panel = MakePanel(canvas, "QuitPanel");
    Tap(cx, cy);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui.WidgetAt(cx, cy), panel);
    panel->SetActive(false);
    Tap(cx, cy);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, AnIconInsideAButtonPassesTheClickOn) {
    int clicks = 0;
    Button* b = MakeButton(MakeCanvas("Canvas"), "Play", {0, 0}, &clicks);
    GameObject* icon = MakeRect(&b->gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {40, 40});
    icon->AddComponent<UiImage>();
    EXPECT_EQ(ui.WidgetAt(cx, cy), icon);
    Tap(cx, cy);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, WidgetsThatCannotBeUsedAreRefused) {
    int clicks = 0;
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = World().CreateObject("Panel", &canvas->transform());
    Button* b = MakeButton(panel, "Start", {0, 0}, &clicks);

    b->interactable = false;
    Tap(cx, cy);
    std::string why;
    EXPECT_FALSE(b->Click(&why));
    EXPECT_NE(why.find("not interactable"), std::string::npos) << why;
    // A button that is not interactable still catches the pointer: it does not let taps through.
    EXPECT_TRUE(ui.IsPointerOverWidget(cx, cy));

    b->interactable = true;
    panel->SetActive(false);
    Tap(cx, cy);
    EXPECT_FALSE(b->Click(&why));
    EXPECT_NE(why.find("not active in the hierarchy"), std::string::npos) << why;
    EXPECT_FALSE(ui.IsPointerOverWidget(cx, cy));

    panel->SetActive(true);
    b->SetEnabled(false);
    EXPECT_FALSE(b->Click(&why));
    EXPECT_NE(why.find("disabled"), std::string::npos) << why;
    EXPECT_EQ(clicks, 0);

    b->SetEnabled(true);
    EXPECT_TRUE(b->Click(&why));
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiFixture, ABecomingUnusableBetweenPressAndReleaseDoesNotClick) {
    int clicks = 0;
    Button* b = MakeButton(MakeCanvas("Canvas"), "Play", {0, 0}, &clicks);
    ui.PointerDown(cx, cy);
    b->interactable = false;
    ui.PointerUp(cx, cy);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UiFixture, PointerOverWidgetCountsOnlyWhatCatchesThePointer) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton(canvas, "Fire", {0, 0}, nullptr);
    GameObject* label = MakeRect(canvas, "Score", {0, 1}, {150, -50}, {300, 100});
    Text* text = label->AddComponent<Text>();
    text->text = "Kills 00";
    GameObject* decor = MakeRect(canvas, "Decor", {1, 0}, {-150, 50}, {300, 100});
    decor->AddComponent<UiImage>()->raycastTarget = false;

    EXPECT_TRUE(ui.IsPointerOverWidget(cx, cy));
    EXPECT_FALSE(ui.IsPointerOverWidget(5, 1075));     // nothing there
    EXPECT_FALSE(ui.IsPointerOverWidget(150, 50));     // a label lets the pointer through
    EXPECT_FALSE(ui.IsPointerOverWidget(1770, 1030));  // so does an image told to
    text->raycastTarget = true;
    EXPECT_TRUE(ui.IsPointerOverWidget(150, 50));
    canvas->SetActive(false);
    EXPECT_FALSE(ui.IsPointerOverWidget(cx, cy));
}

TEST_F(UiFixture, AClickThatHidesItsPanelAndShowsAnotherWorks) {
    // The menu's panel switch: the button's own panel goes, the next one comes, in one click.
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* main = MakePanel(canvas, "Main");
    GameObject* modes = MakePanel(canvas, "Modes");
    modes->SetActive(false);
    int modeClicks = 0;
    MakeButton(modes, "Sniper", {0, 0}, &modeClicks);
    Button* play = MakeButton(main, "Play", {0, 0}, nullptr);
    play->onClick.AddListener([&] {
        main->SetActive(false);
        modes->SetActive(true);
    });
    Tap(cx, cy);
    EXPECT_FALSE(main->ActiveSelf());
    EXPECT_EQ(modeClicks, 0);  // the same tap does not reach the new panel's button
    Tap(cx, cy);
    EXPECT_EQ(modeClicks, 1);
}

TEST_F(UiFixture, DestroyedWidgetsAreNotTouched) {
    int clicks = 0;
    Button* b = MakeButton(MakeCanvas("Canvas"), "Play", {0, 0}, &clicks);
    ui.PointerDown(cx, cy);
    World().DestroyImmediate(&b->gameObject());
    ui.PointerMove(cx + 1, cy);
    ui.PointerUp(cx, cy);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ui.IsPointerOverWidget(cx, cy));
}

}  // namespace
}  // namespace vantage::testing
