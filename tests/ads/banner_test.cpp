/*
 * Checks the small banner's life from request to display, and the large banner's conversion
 * arithmetic without any widgets. The small banner tests go through the rig: Initialize starts a
 * two-second wait, then a hidden view is created and loaded, and a position word given to the
 * manager shows, moves or hides it. AdScreen lists only the ads on show, so an empty list stands
 * for a hidden banner. The conversion tests need no runtime and work from tables of numbers.
 */
#include <gtest/gtest.h>

#include "engine/services/ads/AdScreen.h"
#include "game/ads/LargeBanner.h"
#include "tests/ads/AdsFixture.h"

namespace vantage::testing {
namespace {

using ads::AdRect;
using ads::AdScreen;
using AdsEngine::LargeBanner;
using AdsEngine::Rect;
using AdsEngine::RectGeometry;
using mainads::AdPosition;

class SmallBannerTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        rig = BuildRig();
    }
    /// Initialises the unit and waits for its banner to be requested and loaded.
    void Ready() {
        // A failed ASSERT in here leaves only this helper, not the test that called it.
        rig.smallBanner->Initialize();
        // Two seconds until the view is created, the library's latency for the load, and a frame
        // for the result to arrive.
        Seconds(2.0f + kLatency + kFrame);
        ASSERT_NE(rig.smallBanner->bannerView, nullptr);
    }
    AdsRig rig;
};

TEST_F(SmallBannerTest, ANewBannerStaysHiddenInTheMiddleOfTheScreen) {
    Ready();
    EXPECT_TRUE(rig.smallBanner->bannerView->IsLoaded());
    EXPECT_TRUE(AdScreen::Get().Views().empty());
    EXPECT_EQ(rig.smallBanner->bannerView->Position(), AdPosition::Center);
    EXPECT_EQ(rig.smallBanner->bannerView->Size(), mainads::AdSize::Banner());
}

struct WordCase {
    const char* word;
    bool shown;
    AdRect rect;  // when shown
};

// The cases run in order on one banner, and the order matters. The first "retain" follows
// "topRight" and so stays at x = 960. The last one follows several unknown words and still gives
// 960: an unknown word hides the banner but doesn't change its remembered position.
TEST_F(SmallBannerTest, PositionWordsAreExactAndCaseSensitive) {
    // The 320 × 50 banner on the 1280 × 720 screen at density 1.
    const WordCase cases[] = {
        {"center", true, {480, 0, 320, 50}},    {"topRight", true, {960, 0, 320, 50}},
        {"retain", true, {960, 0, 320, 50}},    {"Center", false, {}},
        {"CENTER", false, {}},                  {"topright", false, {}},
        {"center ", false, {}},                 {"", false, {}},
        {"bottomLeft", false, {}},              {"retain", true, {960, 0, 320, 50}},
    };
    Ready();
    for (const auto& c : cases) {
        rig.manager->ShowSmallBanner(c.word);
        const auto views = AdScreen::Get().Views();
        // An assertion and not an expectation, because views[0] is read next.
        ASSERT_EQ(views.size(), c.shown ? 1u : 0u) << '"' << c.word << '"';
        if (c.shown) {
            EXPECT_EQ(views[0].rect, c.rect) << '"' << c.word << '"';
        }
    }
}

TEST_F(SmallBannerTest, RetainBeforeAnyOtherWordShowsItWhereItWasCreated) {
    Ready();
    rig.manager->ShowSmallBanner("retain");
    ASSERT_EQ(AdScreen::Get().Views().size(), 1u);
    // The true middle of the screen: (1280 - 320) / 2 = 480 and (720 - 50) / 2 = 335. The word
    // "center" differs, as it puts the banner at the top edge with y = 0.
    EXPECT_EQ(AdScreen::Get().Views()[0].rect, (AdRect{480, 335, 320, 50}));
}

TEST_F(SmallBannerTest, ShowingWithinTwoSecondsOfTheFirstInitializeDoesNothing) {
    rig.smallBanner->Initialize();
    Seconds(1.5f);
    // At 1.5 s there is no view yet. The call is dropped and not kept for later, so the banner
    // created at 2 s stays hidden.
    rig.manager->ShowSmallBanner("center");
    EXPECT_EQ(rig.smallBanner->bannerView, nullptr);
    Seconds(1.0f);
    EXPECT_TRUE(AdScreen::Get().Views().empty()) << "the later banner is hidden";
}

TEST_F(SmallBannerTest, TheConsentFlagIsTheOneReadByInitialize) {
    store->SetString("NonPersonalizedAds", "1");
    rig.smallBanner->Initialize();
    EXPECT_EQ(rig.smallBanner->nonPersonalizedAds, "1");
    // Changed after Initialize but before the view is created at 2 s. The request still carries
    // "1", so the flag is read once and not again when the ad is requested.
    store->SetString("NonPersonalizedAds", "0");
    Seconds(2.0f + kFrame);
    ASSERT_NE(rig.smallBanner->bannerView, nullptr);
    EXPECT_EQ(rig.smallBanner->bannerView->LastRequest().Extra("npa"), "1");
}

TEST_F(SmallBannerTest, WithoutAStoredChoiceRequestsArePersonalised) {
    Ready();
    EXPECT_EQ(rig.smallBanner->bannerView->LastRequest().Extra("npa"), "0");
}

TEST_F(SmallBannerTest, AFailedBannerKeepsItsViewAndIsNotRetried) {
    Offline();
    Ready();
    const uint64_t id = rig.smallBanner->bannerView->Id();
    Seconds(30);
    // An unchanged id after 30 seconds shows that the view was neither replaced nor recreated.
    EXPECT_EQ(rig.smallBanner->bannerView->Id(), id);
    rig.manager->ShowSmallBanner("center");
    EXPECT_TRUE(AdScreen::Get().Views().empty());
}

// ---- large banner ---------------------------------------------------------------------------

struct ConversionCase {
    RectGeometry geometry;
    float screenHeight;
    Rect expected;
};

// The input position is the pivot, with y growing upwards; the result is the top-left corner, with
// y growing downwards. Size is multiplied by scale first, then x = position.x - pivot.x × width
// and y = screenHeight - position.y - (1 - pivot.y) × height. In the last case the size is 150 ×
// 50, so x = 1280 - 150 = 1130 and y = 720 - 0 - 50 = 670.
TEST(LargeBannerConversion, RectangleToScreenSpace) {
    const ConversionCase cases[] = {
        // Pivot in the middle, at (640, 360) on a 720-pixel-high screen: a 200 × 100 frame.
        {{{200, 100}, {1, 1}, {640, 360}, {0.5f, 0.5f}}, 720, {540, 310, 200, 100}},
        // Pivot at the top-left corner (0, 1): the pivot is the corner.
        {{{300, 50}, {1, 1}, {0, 720}, {0, 1}}, 720, {0, 0, 300, 50}},
        // Pivot at the bottom-left corner, scaled twice: the size doubles.
        {{{100, 40}, {2, 2}, {10, 100}, {0, 0}}, 720, {10, 540, 200, 80}},
        // Pivot at the bottom-right corner, scaled on one axis.
        {{{100, 100}, {1.5f, 0.5f}, {1280, 0}, {1, 0}}, 720, {1130, 670, 150, 50}},
    };
    for (const auto& c : cases) {
        LargeBanner banner;
        const Rect r = banner.RectTransformToScreenSpace(c.geometry, c.screenHeight);
        EXPECT_EQ(r, c.expected) << r.x << "," << r.y << " " << r.width << "x" << r.height;
        // The conversion also leaves the scaled size in the banner's field, which is part of what
        // is checked.
        EXPECT_EQ(banner.sizee, (Vec2{c.expected.width, c.expected.height}));
    }
}

TEST(LargeBannerConversion, PixelsToDensityIndependentPixels) {
    Display::SetDpiOverride(320.0f);
    // Density-independent pixels are pixels × 160 / dpi: 300 × 160 / 320 = 150, and at 240 dpi
    // 200.
    EXPECT_FLOAT_EQ(LargeBanner::convertPixelsToDp(300), 150);
    Display::SetDpiOverride(240.0f);
    EXPECT_FLOAT_EQ(LargeBanner::convertPixelsToDp(300), 200);
    Display::SetDpiOverride(0.0f);  // a display reporting no density counts as 160
    EXPECT_FLOAT_EQ(LargeBanner::convertPixelsToDp(300), 300);
    // The override is global, so it is removed before other tests run.
    Display::SetDpiOverride(std::nullopt);
}

}  // namespace
}  // namespace vantage::testing
