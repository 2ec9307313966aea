// The ads drawn as widgets, pressed as a player presses them.
#include <gtest/gtest.h>

#include "engine/services/ads/AdScreen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/ModalPanel.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/CrossPromotion.h"
#include "tests/ads/AdsFixture.h"

namespace vantage::testing {
namespace {

using ads::AdRect;
using ads::AdScreen;
using AdsEngine::AdOverlay;

// Adds a 1600 × 900 screen, scripted input and the overlay component to the ad rig, then starts
// the ads, so each test begins with an interstitial and a banner loaded but not shown.
class AdOverlayTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ui = std::make_unique<UiSystem>();
        ui->SetScreenSize(1600, 900);
        runtime->AddSystem(ui.get());
        input = std::make_unique<InputSystem>();
        runtime->AddSystem(input.get());
        rig = BuildRig();
        overlay = runtime->GetWorld().CreateObject("AdOverlay")->AddComponent<AdOverlay>();
        // Stored before Initialize, so the setting is already there when the manager starts.
        store->SetInt("Adsettings", 1);
        rig.manager->Initialize();
        Seconds(2.0f + 2 * (kLatency + kFrame));  // network started, interstitial and banner loaded
    }
    // The systems are unregistered and the runtime destroyed while both still exist, so components
    // going down with the world can still reach them. The base class resets the runtime again,
    // which does nothing on an empty pointer.
    void TearDown() override {
        runtime->RemoveSystem(ui.get());
        runtime->RemoveSystem(input.get());
        runtime.reset();
        ui.reset();
        input.reset();
        AdsFixture::TearDown();
    }
    static ScreenRect Screen(const AdRect& r) { return {r.x, r.y, r.width, r.height}; }
    // Presses and releases at the rectangle's centre with no frame in between, so a click takes
    // effect before Tap returns.
    void Tap(const ScreenRect& r) {
        ui->PointerDown(r.x + r.width / 2, r.y + r.height / 2);
        ui->PointerUp(r.x + r.width / 2, r.y + r.height / 2);
    }
    std::unique_ptr<UiSystem> ui;
    std::unique_ptr<InputSystem> input;
    AdsRig rig;
    AdOverlay* overlay = nullptr;
};

TEST_F(AdOverlayTest, TheOverlayFollowsTheScreenSize) {
    EXPECT_EQ(AdScreen::Get().Width(), 1600.0f);
    EXPECT_EQ(AdScreen::Get().Height(), 900.0f);
}

TEST_F(AdOverlayTest, AnInterstitialCoversTheScreenAndItsXClosesIt) {
    rig.manager->ShowInterstitial();
    Frames(1);
    // A copy, because its id is still needed after the ad has closed and left the list.
    const ads::AdView view = AdScreen::Get().Views().back();
    GameObject* panel = overlay->ViewObject(view.id);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetComponent<UiRect>()->ScreenRectangle(), (ScreenRect{0, 0, 1600, 900}));
    GameObject* close = overlay->CloseControl(view.id);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetComponent<UiRect>()->ScreenRectangle(), Screen(view.closeButton));
    // Looks through every text under the panel, so the check doesn't depend on where the headline
    // sits in the layout.
    bool promoted = false;
    for (Text* t : panel->GetComponentsInChildren<Text>())
        if (t->text == view.creative.headline) promoted = true;
    EXPECT_TRUE(promoted) << "the promotion's headline is drawn";

    Tap(close->GetComponent<UiRect>()->ScreenRectangle());
    // The ad itself closes during the tap. Its widgets and the unit's reference are checked only
    // after two more frames.
    EXPECT_FALSE(AdScreen::Get().HasFullScreenAd());
    Frames(2);
    EXPECT_EQ(overlay->ViewObject(view.id), nullptr);
    EXPECT_EQ(rig.interstitial->interstitial, nullptr) << "the unit heard the close";
}

TEST_F(AdOverlayTest, TheFullScreenAdKeepsThePointerFromTheGameBelow) {
    rig.manager->ShowInterstitial();
    Frames(1);
    // The point is 10 pixels from the left and bottom edges of the 900-pixel-high screen, far from
    // the X, so the panel must catch the pointer over its whole area.
    EXPECT_TRUE(ui->IsPointerOverWidget(10, 890));
}

TEST_F(AdOverlayTest, TheFullScreenAdHoldsTheGameAndGivesBackItsTimeScale) {
    // Starts from 0.5 so that the value given back can be told apart: after the close the scale is
    // 1, the one last asked for under the ad, and not the 0.5 from before it.
    Time::SetTimeScale(0.5f);
    rig.manager->ShowInterstitial();
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 0) << "the game is held behind the ad";
    EXPECT_TRUE(ModalPanel::AnyShown()) << "the pointer is the ad's";
    Time::SetTimeScale(1);  // a scene that starts under the ad asks for normal speed
    // The overlay has to put the scale back to 0 after other code has changed it, which takes at
    // least a frame.
    Frames(3);
    EXPECT_EQ(Time::TimeScale(), 0);
    AdScreen::Get().CloseFullScreenAd();
    Frames(1);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_FALSE(ModalPanel::AnyShown());
}

TEST_F(AdOverlayTest, TheFullScreenAdHasNoButtonButItsX) {
    rig.manager->ShowInterstitial();
    Frames(1);
    const ads::AdView view = AdScreen::Get().Views().back();
    int buttons = 0;
    // Each button found must be the X, and the count of 1 below also rules out a panel without any
    // button.
    for (Button* b : overlay->ViewObject(view.id)->GetComponentsInChildren<Button>()) {
        ++buttons;
        EXPECT_EQ(&b->gameObject(), overlay->CloseControl(view.id));
    }
    EXPECT_EQ(buttons, 1);
}

// One way of closing the ad: a keyboard key, or a pad button when key is None.
struct CloseKey {
    const char* name;
    Key key;
    GamepadButton pad;  // used when key is None
};

TEST_F(AdOverlayTest, KeysAndThePadsBCloseTheFullScreenAdAndAreUsedUp) {
    const CloseKey cases[] = {{"Escape", Key::Escape, {}}, {"Enter", Key::Enter, {}}, {"Space", Key::Space, {}},
                              {"pad B", Key::None, GamepadButton::B}};
    for (const CloseKey& c : cases) {
        SCOPED_TRACE(c.name);
        Seconds(3);  // the next interstitial is loaded
        rig.manager->ShowInterstitial();
        Frames(1);
        ASSERT_TRUE(AdScreen::Get().HasFullScreenAd());
        // Starts as true so that the expectation below passes only if the input query really
        // answered false.
        bool seenAfter = true;
        if (c.key != Key::None) {
            input->Scripted().HoldKey(c.key, 1);
            Frames(1);
            // Read right after the frame in which the press arrived. The ad has acted on it by
            // then, so a false answer means game code polling the same key wouldn't react to it
            // too.
            seenAfter = Input::GetKeyDown(c.key);
        } else {
            input->Scripted().HoldGamepadButton(c.pad, 1);
            Frames(1);
            seenAfter = Input::GetGamepadButtonDown(c.pad);
        }
        EXPECT_FALSE(AdScreen::Get().HasFullScreenAd());
        EXPECT_FALSE(seenAfter) << "the press closed the ad and nothing else";
        Frames(2);
        // Also keeps the cases independent: a scale left at 0 would hold game time for the next
        // one.
        EXPECT_EQ(Time::TimeScale(), 1);
    }
}

TEST_F(AdOverlayTest, TheSmallBannerIsDrawnAtItsPosition) {
    rig.manager->ShowSmallBanner("topRight");
    Frames(1);
    const ads::AdView view = AdScreen::Get().Views().back();
    ASSERT_EQ(view.format, ads::AdFormat::Banner);
    GameObject* panel = overlay->ViewObject(view.id);
    ASSERT_NE(panel, nullptr);
    // Flush with the right edge: 1600 - 320 = 1280. The word "center" below gives (1600 - 320) / 2
    // = 640, still at the top.
    EXPECT_EQ(panel->GetComponent<UiRect>()->ScreenRectangle(), (ScreenRect{1280, 0, 320, 50}));
    EXPECT_FALSE(panel->GetComponent<Button>()->navigable) << "tabbing through a panel never lands on an ad";
    rig.manager->ShowSmallBanner("center");
    Frames(1);
    // Read through the same panel pointer as before, so a change of position has to move the
    // existing panel and not build another.
    EXPECT_EQ(panel->GetComponent<UiRect>()->ScreenRectangle(), (ScreenRect{640, 0, 320, 50}));
    rig.manager->HideSmallBanner();
    Frames(2);
    EXPECT_EQ(overlay->ViewObject(view.id), nullptr);
}

TEST_F(AdOverlayTest, TheScreensKeepATopBannersStripClear) {
    rig.manager->ShowSmallBanner("center");
    Frames(1);
    // The inset equals the banner's height of 50, and it is the same for both positions because
    // both lie on the top edge.
    EXPECT_EQ(UiLayout::TopInset(), 50.0f) << "titles and timer boxes are laid out below the banner";
    rig.manager->ShowSmallBanner("topRight");
    Frames(1);
    EXPECT_EQ(UiLayout::TopInset(), 50.0f);
    rig.manager->HideSmallBanner();
    // The inset is dropped by the overlay's own updates, so hiding needs frames to run before the
    // check.
    Frames(2);
    EXPECT_EQ(UiLayout::TopInset(), 0.0f) << "the strip is given back once the banner is gone";
}

TEST_F(AdOverlayTest, ItSurvivesSceneLoads) {
    // Drops what belongs to the scene, as a scene change does. The overlay must outlast it, or ads
    // shown in later scenes would have no widgets.
    runtime->UnloadSceneObjects();
    EXPECT_NE(runtime->GetWorld().FindByPath("AdOverlay"), nullptr);
}

TEST(CrossPromotionTest, PromotesTheGamesOwnModesAndWeapons) {
    std::set<std::string> headlines;
    // Twelve consecutive indices go in and the set drops repeats, so the size check counts
    // distinct headlines.
    for (uint64_t i = 0; i < 12; ++i)
        headlines.insert(AdsEngine::CrossPromotion(ads::AdFormat::Interstitial, i).headline);
    EXPECT_TRUE(headlines.count("Zombie Mode"));
    EXPECT_TRUE(headlines.count("Weapon Shop"));
    EXPECT_GE(headlines.size(), 4u);
}

}  // namespace
}  // namespace vantage::testing
