/*
 * Takes Tarvex ads through starting, loading, showing and closing, and compares the events they
 * raise with an exact sequence. Recorder appends each event to one string, so a missing, repeated
 * or misplaced event fails the comparison. Outcomes arrive after the call that caused them, which
 * is why the tests wait with UntilLoaded or step frames between actions. Presses and closes go
 * through the shared ad screen, as a player's would.
 */
#include <gtest/gtest.h>

#include "engine/services/tarvex/TarvexAds.h"
#include "tests/services/AdsLibraryFixture.h"

namespace vantage::testing {
namespace {

using namespace tarvex;
using ads::AdRect;
using ads::AdScreen;

/// Records every event of a Tarvex ad in order.
struct Recorder {
    // The handlers capture this, so a Recorder must not be copied or moved once it is built.
    template <typename Ad>
    explicit Recorder(Ad& ad) {
        ad.OnAdLoaded.Subscribe([this](const EventArgs&) { events += "loaded;"; });
        ad.OnAdLoadFailed.Subscribe([this](const AdError& e) { events += "failed " + std::to_string(e.code) + ";"; });
        ad.OnAdShowed.Subscribe([this](const EventArgs&) { events += "showed;"; });
        ad.OnAdClicked.Subscribe([this](const EventArgs&) { events += "clicked;"; });
        ad.OnAdDismissed.Subscribe([this](const EventArgs&) { events += "dismissed;"; });
        // Only RewardedAd has the reward events. The compile-time test keeps the template valid
        // for the other ad types.
        if constexpr (std::is_same_v<Ad, RewardedAd>) {
            ad.OnUserEarnedReward.Subscribe([this](const Reward& r) {
                events += "reward " + std::to_string(r.amount) + " " + r.name + ";";
            });
            ad.OnUserEarnedRewardFailed.Subscribe(
                [this](const AdError& e) { events += "reward failed " + std::to_string(e.code) + ";"; });
        }
    }
    std::string events;
};

class TarvexTest : public AdsLibraryFixture {
protected:
    // This only begins the start. Its result comes later, so tests that need it call UntilLoaded
    // first.
    void Start(const std::string& appId = "app") {
        Configuration c;
        c.appId = appId;
        Tarvex::Start(c);
    }
};

TEST_F(TarvexTest, StartFinishesLaterAndReportsItsResult) {
    std::vector<InitResult> results;
    Start();
    // Subscribing after Start is still in time, because the result is never reported from within
    // the call.
    Tarvex::OnInitFinished().Subscribe([&](const InitResult& r) { results.push_back(r); });
    EXPECT_FALSE(Tarvex::IsInitSuccessfully());
    UntilLoaded();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);
    EXPECT_TRUE(Tarvex::IsInitSuccessfully());
    // Start sets only appId, so -1 is what childDirected holds when nobody chooses a value.
    EXPECT_EQ(Tarvex::CurrentConfiguration().childDirected, -1);
}

TEST_F(TarvexTest, StartFailsOfflineOrWithoutAnApplication) {
    std::vector<InitResult> results;
    Tarvex::OnInitFinished().Subscribe([&](const InitResult& r) { results.push_back(r); });
    Start("");
    // The first start has to finish before the network goes away. Otherwise both conditions would
    // apply at once and the two codes could not be told apart.
    UntilLoaded();
    Offline();
    Start("app");
    UntilLoaded();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].code, kMissingIdentifier);
    EXPECT_EQ(results[1].code, kNetworkUnavailable);
    EXPECT_FALSE(Tarvex::IsInitSuccessfully());
}

TEST_F(TarvexTest, LoadsFailUntilTheLibraryIsStarted) {
    InterstitialAd before("slot");
    Recorder early(before);
    // The failure is delivered later, just as a success is, so the test waits before reading the
    // events.
    before.Load();
    UntilLoaded();
    EXPECT_EQ(early.events, "failed 1002;");

    Start();
    InterstitialAd after("slot");  // a start under way is enough
    Recorder late(after);
    after.Load();
    UntilLoaded();
    EXPECT_EQ(late.events, "loaded;");
}

TEST_F(TarvexTest, InterstitialShowsClicksAndIsDismissed) {
    Start();
    InterstitialAd ad("slot");
    Recorder r(ad);
    ad.Load();
    UntilLoaded();
    ad.Show();
    Frames(1);
    ASSERT_TRUE(AdScreen::Get().HasFullScreenAd());
    EXPECT_TRUE(AdScreen::Get().PressAd(ad.Id()));
    Frames(1);
    EXPECT_TRUE(ads::CloseShownInterstitial());
    Frames(1);
    EXPECT_EQ(r.events, "loaded;showed;clicked;dismissed;");
}

TEST_F(TarvexTest, RewardIsEarnedAfterWatchingThenDismissed) {
    Start();
    RewardedAd ad("slot");
    Recorder r(ad);
    ad.Load();
    UntilLoaded();
    ad.Show();
    Frames(1);
    // The countdown is still running one frame after showing. One second is enough to end it, and
    // the reward arrives while the ad is still open, so closing adds only the dismissal.
    EXPECT_GT(AdScreen::Get().Views().back().rewardSecondsLeft, 0.0f);
    Seconds(1.0f);
    EXPECT_EQ(r.events, "loaded;showed;reward 1 coins;");
    EXPECT_FLOAT_EQ(AdScreen::Get().Views().back().rewardSecondsLeft, 0.0f);
    ads::CloseShownInterstitial();
    Frames(1);
    EXPECT_EQ(r.events, "loaded;showed;reward 1 coins;dismissed;");
}

TEST_F(TarvexTest, ClosingARewardedAdEarlyFailsTheReward) {
    Start();
    RewardedAd ad("slot");
    Recorder r(ad);
    ad.Load();
    UntilLoaded();
    ad.Show();
    // Two frames are far too short to earn the reward. The two seconds after closing show that
    // none arrives late, and the failed reward is reported before the dismissal.
    Frames(2);
    ads::CloseShownInterstitial();
    Seconds(2.0f);
    EXPECT_EQ(r.events, "loaded;showed;reward failed 2001;dismissed;");
}

TEST_F(TarvexTest, BannerIsHiddenUntilShownAndDismissedByItsCloseControl) {
    Display::SetDpiOverride(320.0f);
    Start();
    BannerAd banner("slot");
    Recorder r(banner);
    banner.Load(BannerRequest{320, 50, BannerPosition::Bottom});
    // The later position replaces the one in the request, even while the load is under way.
    banner.SetPosition(BannerPosition::Top);
    UntilLoaded();
    EXPECT_TRUE(AdScreen::Get().Views().empty());
    banner.Show();
    Frames(1);
    ASSERT_EQ(AdScreen::Get().Views().size(), 1u);
    // A copy is taken because the list of views is empty again after the close.
    const ads::AdView v = AdScreen::Get().Views()[0];
    // At 320 dots per inch the 320 by 50 banner covers twice as many pixels each way, 640 by 100.
    // Centred on a width of 1280 it starts at (1280 - 640) / 2 = 320.
    EXPECT_EQ(v.rect, (AdRect{320, 0, 640, 100}));
    EXPECT_FALSE(v.closeButton.Empty());
    EXPECT_TRUE(AdScreen::Get().PressAd(v.id));
    EXPECT_TRUE(AdScreen::Get().PressClose(v.id));
    Frames(1);
    EXPECT_TRUE(AdScreen::Get().Views().empty());
    EXPECT_EQ(r.events, "loaded;showed;clicked;dismissed;");
}

// The rectangle follows from the position alone, so nothing is started or loaded. On a 1280 by 720
// screen, x is (1280 - 320) / 2 = 480, the middle y is (720 - 50) / 2 = 335 and the bottom y is
// 720 - 50 = 670.
TEST_F(TarvexTest, BannerPositions) {
    BannerAd banner("slot");
    const std::pair<BannerPosition, AdRect> cases[] = {
        {BannerPosition::Top, {480, 0, 320, 50}},
        {BannerPosition::Middle, {480, 335, 320, 50}},
        {BannerPosition::Bottom, {480, 670, 320, 50}},
    };
    for (const auto& [position, rect] : cases) {
        banner.SetPosition(position);
        EXPECT_EQ(banner.ScreenRect(), rect);
    }
}

}  // namespace
}  // namespace vantage::testing
