/*
 * Exercises interstitials and banners against the ad library, with frames of 1/16 s as the clock.
 * LoadAd only starts a request; its answer comes on a later frame, after the configured latency,
 * as a loaded or failed event, and an ad can be seen only once it has loaded. AdScreen is the
 * shared list of what is visible, so most checks go through its views. The fixture resets the
 * library around each test because that state is global.
 */
#include <gtest/gtest.h>

#include "engine/services/mainads/BannerView.h"
#include "engine/services/mainads/InterstitialAd.h"
#include "tests/services/AdsLibraryFixture.h"

namespace vantage::testing {
namespace {

using namespace mainads;
using ads::AdRect;
using ads::AdScreen;

/// Records the events of an interstitial in order.
struct InterstitialLog {
    // The handlers capture this, so the log has to stay at its address for as long as the ad can
    // send events. Appending to one string lets a single comparison check both the order and the
    // number of events.
    explicit InterstitialLog(InterstitialAd& ad) {
        ad.OnAdLoaded.Subscribe([this](const EventArgs&) { events += "loaded;"; });
        ad.OnAdFailedToLoad.Subscribe([this](const AdFailedToLoadEventArgs& a) {
            events += "failed;";
            message = a.LoadAdError.GetMessage();
        });
        ad.OnAdOpening.Subscribe([this](const EventArgs&) { events += "opening;"; });
        ad.OnAdClosed.Subscribe([this](const EventArgs&) { events += "closed;"; });
    }
    std::string events, message;
};

using MainAdsTest = AdsLibraryFixture;

TEST_F(MainAdsTest, InitializationCompletesLaterOnTheMainThreadForEveryCall) {
    int completions = 0;
    bool ready = false;
    MobileAds::Initialize([&](const InitializationStatus& s) {
        ++completions;
        ready = s.ready;
    });
    MobileAds::Initialize([&](const InitializationStatus&) { ++completions; });
    EXPECT_EQ(completions, 0);
    // This is 0.1875 s, three frames, one short of the latency of four; the two frames that follow
    // carry the clock past it.
    Seconds(kLatency - kFrame);
    EXPECT_EQ(completions, 0);
    Frames(2);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(MobileAds::IsInitialized());
}

TEST_F(MainAdsTest, ALoadIsAnsweredAfterTheLatencyAndNeverWithinTheCall) {
    // Even with no latency the answer waits for the next frame, so a caller never gets an event
    // from inside its own LoadAd.
    Config::Set("ads.latencySeconds", 0.0);
    InterstitialAd ad("unit");
    InterstitialLog log(ad);
    ad.LoadAd(AdRequest::Builder().Build());
    EXPECT_EQ(log.events, "");
    EXPECT_FALSE(ad.IsLoaded());
    Frames(1);
    EXPECT_EQ(log.events, "loaded;");
    EXPECT_TRUE(ad.IsLoaded());

    Config::Set("ads.latencySeconds", 0.5);
    InterstitialAd later("unit");
    InterstitialLog laterLog(later);
    later.LoadAd(AdRequest::Builder().Build());
    // Seven frames make 0.4375 s, still under the 0.5 s set above.
    Seconds(0.5f - kFrame);
    EXPECT_EQ(laterLog.events, "");
    Frames(2);
    EXPECT_EQ(laterLog.events, "loaded;");
}

TEST_F(MainAdsTest, OfflineEveryLoadFailsWithAMessage) {
    Offline();
    InterstitialAd ad("unit");
    InterstitialLog log(ad);
    ad.LoadAd(AdRequest::Builder().Build());
    UntilLoaded();
    EXPECT_EQ(log.events, "failed;");
    EXPECT_NE(log.message.find("offline"), std::string::npos);
    EXPECT_FALSE(ad.IsLoaded());
    // A failed load leaves nothing to show, so Show has no effect.
    ad.Show();
    EXPECT_FALSE(AdScreen::Get().HasFullScreenAd());
}

TEST_F(MainAdsTest, AnEmptyAdUnitFailsAsAnInvalidRequest) {
    InterstitialAd ad("");
    InterstitialLog log(ad);
    ad.LoadAd(AdRequest::Builder().Build());
    UntilLoaded();
    EXPECT_EQ(log.events, "failed;");
    EXPECT_NE(log.message.find("Invalid request"), std::string::npos);
}

TEST_F(MainAdsTest, AShownInterstitialCoversTheScreenUntilItsCloseControl) {
    InterstitialAd ad("unit");
    InterstitialLog log(ad);
    ad.LoadAd(AdRequest::Builder().Build());
    ad.Show();  // not loaded yet: nothing
    EXPECT_FALSE(AdScreen::Get().HasFullScreenAd());
    UntilLoaded();
    ad.Show();
    ASSERT_TRUE(AdScreen::Get().HasFullScreenAd());
    const auto views = AdScreen::Get().Views();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].rect, (AdRect{0, 0, 1280, 720}));
    EXPECT_FALSE(views[0].closeButton.Empty());
    EXPECT_FALSE(views[0].creative.headline.empty());
    // A frame is run before the events are compared, so the check does not depend on Show sending
    // its event within the call.
    Frames(1);
    EXPECT_EQ(log.events, "loaded;opening;");

    // The return value tells whether there was an interstitial to close: true here, false at the
    // end of the test when none is showing.
    EXPECT_TRUE(ads::CloseShownInterstitial());
    EXPECT_FALSE(AdScreen::Get().HasFullScreenAd());
    EXPECT_TRUE(AdScreen::Get().Views().empty());
    Frames(1);
    EXPECT_EQ(log.events, "loaded;opening;closed;");
    ad.Show();  // an interstitial shows once
    EXPECT_FALSE(AdScreen::Get().HasFullScreenAd());
    EXPECT_FALSE(ads::CloseShownInterstitial());
}

TEST_F(MainAdsTest, OnlyOneFullScreenAdAtATime) {
    InterstitialAd first("unit"), second("unit");
    first.LoadAd(AdRequest::Builder().Build());
    second.LoadAd(AdRequest::Builder().Build());
    UntilLoaded();
    first.Show();
    // The refused Show does not use the ad up, which is why the second one still counts as loaded.
    second.Show();
    EXPECT_TRUE(first.IsShowing());
    EXPECT_FALSE(second.IsShowing());
    EXPECT_TRUE(second.IsLoaded()) << "still available for later";
}

TEST_F(MainAdsTest, AHandlerMayDestroyItsInterstitial) {
    auto ad = std::make_unique<InterstitialAd>("unit");
    int calls = 0;
    // The handler deletes the sender while its event is being delivered. Delivery has to survive
    // that and skip the handlers still waiting, so calls stops at 1 instead of reaching 2.
    ad->OnAdClosed.Subscribe([&](const EventArgs&) {
        ++calls;
        ad.reset();
    });
    ad->OnAdClosed.Subscribe([&](const EventArgs&) { ++calls; });  // its sender is gone by then
    ad->LoadAd(AdRequest::Builder().Build());
    UntilLoaded();
    ad->Show();
    ads::CloseShownInterstitial();
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ad, nullptr);
}

TEST_F(MainAdsTest, ADestroyedAdSendsNothingMore) {
    InterstitialAd ad("unit");
    InterstitialLog log(ad);
    ad.LoadAd(AdRequest::Builder().Build());
    // Destroy comes while the answer is pending and drops it. It is also final: the second LoadAd
    // below brings no event either.
    ad.Destroy();
    UntilLoaded();
    EXPECT_EQ(log.events, "");
    ad.LoadAd(AdRequest::Builder().Build());
    UntilLoaded();
    EXPECT_EQ(log.events, "");
}

TEST_F(MainAdsTest, UnsubscribedHandlersAreNotCalled) {
    InterstitialAd ad("unit");
    int calls = 0;
    const int id = ad.OnAdLoaded.Subscribe([&](const EventArgs&) { ++calls; });
    ad.OnAdLoaded.Unsubscribe(id);
    ad.LoadAd(AdRequest::Builder().Build());
    UntilLoaded();
    EXPECT_EQ(calls, 0);
}

TEST_F(MainAdsTest, RequestsCarryTheirTextExtras) {
    // Adding a key again replaces its value, so npa ends as 0; a key that was not added reads as
    // empty text.
    const AdRequest r = AdRequest::Builder().AddExtra("npa", "1").AddExtra("npa", "0").AddExtra("k", "v").Build();
    EXPECT_EQ(r.Extra("npa"), "0");
    EXPECT_EQ(r.Extra("k"), "v");
    EXPECT_EQ(r.Extra("none"), "");
    BannerView banner("unit", AdSize::Banner(), AdPosition::Top);
    banner.LoadAd(r);
    EXPECT_EQ(banner.LastRequest().Extra("npa"), "0");
}

struct PositionCase {
    AdPosition position;
    AdRect rect;
};

TEST_F(MainAdsTest, NamedPositionsPlaceTheBannerOnTheScreen) {
    // 320 × 50 dp at density 2 is 640 × 100 pixels on a 1280 × 720 screen.
    Display::SetDpiOverride(320.0f);
    // The offsets follow from the sizes: centred x is (1280 - 640) / 2 = 320, right x is 1280 -
    // 640 = 640, bottom y is 720 - 100 = 620 and centred y is (720 - 100) / 2 = 310.
    const PositionCase cases[] = {
        {AdPosition::Top, {320, 0, 640, 100}},         {AdPosition::Bottom, {320, 620, 640, 100}},
        {AdPosition::TopLeft, {0, 0, 640, 100}},       {AdPosition::TopRight, {640, 0, 640, 100}},
        {AdPosition::BottomLeft, {0, 620, 640, 100}},  {AdPosition::BottomRight, {640, 620, 640, 100}},
        {AdPosition::Center, {320, 310, 640, 100}},
    };
    BannerView banner("unit", AdSize::Banner(), AdPosition::Top);
    for (const auto& c : cases) {
        banner.SetPosition(c.position);
        EXPECT_EQ(banner.ScreenRect(), c.rect) << int(c.position);
    }
    // Custom positions are given in dp as well, so at density 2 the point (10, 20) lands on pixel
    // (20, 40).
    banner.SetPosition(10, 20);
    EXPECT_TRUE(banner.HasCustomPosition());
    EXPECT_EQ(banner.ScreenRect(), (AdRect{20, 40, 640, 100}));
}

TEST_F(MainAdsTest, BannerSizes) {
    EXPECT_EQ(AdSize::Banner(), AdSize(320, 50));
    EXPECT_EQ(AdSize::MediumRectangle(), AdSize(300, 250));
    EXPECT_EQ(AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(320), AdSize(320, 50));
    // The heights fit width × 50 / 320 with a ceiling of 90: 480 gives 75, while 1000 would give
    // 156.25 and is held at 90.
    EXPECT_EQ(AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(480), AdSize(480, 75));
    EXPECT_EQ(AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(1000), AdSize(1000, 90));
    BannerView smart("unit", AdSize::SmartBanner(), AdPosition::Bottom);
    // The fixture's 160 dpi makes one dp one pixel, so the banner spans all 1280 pixels and starts
    // at 720 - 50 = 670.
    EXPECT_EQ(smart.ScreenRect(), (AdRect{0, 670, 1280, 50}));
}

TEST_F(MainAdsTest, ABannerIsDrawnOnceLoadedUnlessHidden) {
    BannerView banner("unit", AdSize::Banner(), AdPosition::Center);
    bool loaded = false;
    banner.OnBannerAdLoaded.Subscribe([&](const EventArgs&) { loaded = true; });
    banner.LoadAd(AdRequest::Builder().Build());
    EXPECT_TRUE(AdScreen::Get().Views().empty()) << "not loaded yet";
    UntilLoaded();
    EXPECT_TRUE(loaded);
    ASSERT_EQ(AdScreen::Get().Views().size(), 1u);
    EXPECT_EQ(AdScreen::Get().Views()[0].format, ads::AdFormat::Banner);
    // Hiding only takes the view off the screen; the loaded ad is kept, so Show brings it back
    // without another request.
    banner.Hide();
    EXPECT_TRUE(AdScreen::Get().Views().empty());
    banner.Show();
    EXPECT_EQ(AdScreen::Get().Views().size(), 1u);
    banner.Destroy();
    EXPECT_TRUE(AdScreen::Get().Views().empty());
}

TEST_F(MainAdsTest, AFailedBannerIsNeverDrawn) {
    Offline();
    BannerView banner("unit", AdSize::Banner(), AdPosition::Top);
    std::string message;
    banner.OnBannerAdLoadFailed.Subscribe([&](const AdFailedToLoadEventArgs& a) { message = a.LoadAdError.GetMessage(); });
    banner.LoadAd(AdRequest::Builder().Build());
    UntilLoaded();
    EXPECT_FALSE(message.empty());
    banner.Show();
    EXPECT_TRUE(AdScreen::Get().Views().empty());
}

TEST_F(MainAdsTest, FullScreenAdsDrawAboveBanners) {
    BannerView banner("unit", AdSize::Banner(), AdPosition::Top);
    InterstitialAd ad("unit");
    banner.LoadAd(AdRequest::Builder().Build());
    ad.LoadAd(AdRequest::Builder().Build());
    UntilLoaded();
    ad.Show();
    // Views are listed from back to front, so the order matters here: the interstitial has to come
    // after the banner to cover it.
    const auto views = AdScreen::Get().Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].format, ads::AdFormat::Banner);
    EXPECT_EQ(views[1].format, ads::AdFormat::Interstitial);
}

TEST_F(MainAdsTest, AnswersStillToComeWhenTheRuntimeEndsAreDropped) {
    InterstitialAd ad("unit");
    InterstitialLog log(ad);
    ad.LoadAd(AdRequest::Builder().Build());
    // The old runtime is destroyed before the new one is built; a plain assignment would have both
    // alive for a moment. The pending answer must go with the old one and not turn up in the
    // frames of the new.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    UntilLoaded();
    EXPECT_EQ(log.events, "");
}

}  // namespace
}  // namespace vantage::testing
