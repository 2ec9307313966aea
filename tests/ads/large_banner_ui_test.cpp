// The large banner over a real widget layout.
#include <gtest/gtest.h>

#include "engine/services/ads/AdScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/LargeBanner.h"
#include "tests/ads/AdsFixture.h"

namespace vantage::testing {
namespace {

using ads::AdRect;
using ads::AdScreen;
using AdsEngine::LargeBanner;

// Places a 600 × 200 frame on a 1280 × 720 screen and hands it to the banner as its container. The
// frame covers x from 100 to 700 and y from 50 to 250, counted from the top left.
class LargeBannerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        ui = std::make_unique<UiSystem>();
        ui->SetScreenSize(1280, 720);
        runtime->AddSystem(ui.get());
        World& world = runtime->GetWorld();
        canvasObject = world.CreateObject("BannerCanvas");
        Canvas* canvas = canvasObject->AddComponent<Canvas>();
        // With scaling off and a factor of 1, one canvas unit is one pixel, so the expected
        // numbers can be read straight from the layout below.
        canvas->scaleWithScreenSize = false;
        canvas->scaleFactor = 1;
        GameObject* frame = world.CreateObject("Frame", &canvasObject->transform());
        UiRect* rect = frame->AddComponent<UiRect>();
        rect->anchorMin = rect->anchorMax = {0, 1};  // the top-left corner of the screen
        rect->pivot = {0, 1};
        // Canvas y grows upwards, so -50 from the top edge means 50 pixels down.
        rect->anchoredPosition = {100, -50};
        rect->sizeDelta = {600, 200};
        GameObject* holder = world.CreateObject("LargeBanner");
        banner = holder->AddComponent<LargeBanner>();
        banner->container = frame;
        banner->canvas = canvasObject;
    }
    void TearDown() override {
        // The UI system is taken out of the runtime and outlives it, so the frame and canvas are
        // destroyed while it still exists.
        runtime->RemoveSystem(ui.get());
        runtime.reset();
        ui.reset();
        AdsFixture::TearDown();
    }
    std::unique_ptr<UiSystem> ui;
    GameObject* canvasObject = nullptr;
    LargeBanner* banner = nullptr;
};

TEST_F(LargeBannerTest, CoversItsContainerInDensityIndependentPixels) {
    // 320 dpi is two pixels per density-independent pixel. The corner (100, 50) becomes (50, 25)
    // and the requested size 300 × 100, while sizee stays in pixels.
    Display::SetDpiOverride(320.0f);
    banner->Initialize();
    EXPECT_EQ(banner->bannerView, nullptr) << "requested on the next pass of the timers";
    Frames(1);
    ASSERT_NE(banner->bannerView, nullptr);
    EXPECT_EQ(banner->sizee, (Vec2{600, 200}));
    EXPECT_EQ(banner->x, 50);
    EXPECT_EQ(banner->y, 25);
    EXPECT_TRUE(Log::Contains("X: 50 ,  Y: 25"));
    EXPECT_EQ(banner->bannerView->Size(), mainads::AdSize(300, 100));
    EXPECT_EQ(banner->bannerView->LastRequest().Extras().size(), 0u) << "no npa extra";

    UntilLoaded();
    EXPECT_TRUE(AdScreen::Get().Views().empty()) << "hidden until shown";
    banner->Show("retain");
    ASSERT_EQ(AdScreen::Get().Views().size(), 1u);
    // Converted back to pixels by the same factor: 50 × 2 = 100 and 25 × 2 = 50.
    EXPECT_EQ(AdScreen::Get().Views()[0].rect, (AdRect{100, 50, 600, 200})) << "exactly over the frame";
    banner->Show("bottomLeft");
    // Against the bottom edge: y = 720 - 200 = 520.
    EXPECT_EQ(AdScreen::Get().Views()[0].rect, (AdRect{0, 520, 600, 200}));
    // A word with the wrong case hides a banner that was showing, and doesn't leave it where it
    // was.
    banner->Show("BottomLeft");
    EXPECT_TRUE(AdScreen::Get().Views().empty());
}

TEST_F(LargeBannerTest, DensityTruncatesTowardZero) {
    Display::SetDpiOverride(240.0f);  // 1.5 pixels per dp
    banner->Initialize();
    Frames(1);
    ASSERT_NE(banner->bannerView, nullptr);
    EXPECT_EQ(banner->x, 66);  // 100 / 1.5 = 66.7
    EXPECT_EQ(banner->y, 33);  // 50 / 1.5 = 33.3
    // The size is cut the same way: 600 / 1.5 = 400 exactly, and 200 / 1.5 = 133.3 becomes 133.
    EXPECT_EQ(banner->bannerView->Size(), mainads::AdSize(400, 133));
}

TEST_F(LargeBannerTest, HideHidesTheBannerAndItsCanvas) {
    banner->Initialize();
    Frames(1);
    UntilLoaded();
    banner->Show("retain");
    banner->Hide();
    EXPECT_TRUE(AdScreen::Get().Views().empty());
    // Hide switches off the whole canvas object, so anything else placed on that canvas disappears
    // with the banner.
    EXPECT_FALSE(canvasObject->ActiveSelf());
}

TEST_F(LargeBannerTest, WithoutAContainerNothingIsRequested) {
    // An empty handle stands for a container left unset. Initialize logs it and creates no view.
    banner->container = ObjectHandle();
    banner->Initialize();
    Frames(1);
    EXPECT_EQ(banner->bannerView, nullptr);
    EXPECT_TRUE(Log::Contains("has no container rectangle"));
    banner->Show("retain");  // no view: nothing
    banner->Hide();
    // Without a view Hide leaves the canvas alone, so a banner that never came doesn't take its
    // surroundings off the screen.
    EXPECT_TRUE(canvasObject->ActiveSelf());
}

}  // namespace
}  // namespace vantage::testing
