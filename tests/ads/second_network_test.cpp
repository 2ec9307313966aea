/*
 * Exercises the second network's banner, interstitial and rewarded units on top of the Tarvex
 * library, largely through the log lines they write. Results arrive on later frames, so the tests
 * step time between an action and its check. The interstitial reloads itself after a failed load,
 * but after a dismissal it waits for the next show call. The rewarded unit loads by itself a
 * second after it is added and again after a dismissal, but not after a failed first load.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/services/ads/AdScreen.h"
#include "game/ads/Rewarded_SecondNetwork.h"
#include "tests/ads/AdsFixture.h"
#include "tests/common/CaseName.h"

namespace vantage::testing {
namespace {

using ads::AdScreen;
using AdsEngine::Rewarded_SecondNetwork;

class SecondNetworkTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        rig = BuildRig();
    }
    // Returns once the start has had time to complete. Without this call, loads fail with code
    // 1002.
    void StartLibrary() {
        tarvex::Configuration c;
        c.appId = "app";
        tarvex::Tarvex::Start(c);
        UntilLoaded();
    }
    // The unit runs its own timer once added, so a test has to step one second plus the load's
    // latency before an ad is ready to show.
    Rewarded_SecondNetwork* AddRewarded() {
        return runtime->GetWorld().CreateObject("Rewarded")->AddComponent<Rewarded_SecondNetwork>();
    }
    /// Presses the ad of the second network on screen (the full-screen one first).
    void TapAd() {
        const auto views = AdScreen::Get().Views();
        // Guards back() below, which is undefined on an empty list.
        ASSERT_FALSE(views.empty());
        AdScreen::Get().PressAd(views.back().id);
    }
    std::vector<std::string> OrinLines() const { return LinesStartingWith("[Orin"); }
    AdsRig rig;
};

struct LogStep {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> lines;  // what the step adds to the log, in order
};

class SecondNetworkLines : public SecondNetworkTest {
protected:
    // Compares only what a step adds. seen is the number of [Orin lines before the step, so with 3
    // seen and 5 now, the lines at index 3 and 4 must equal step.lines in that order; an
    // unexpected line fails the step just as a missing one does. The extra frame after act lets
    // callbacks arrive. A step must not clear the log, or begin plus seen would run past the end.
    void Play(const std::vector<LogStep>& steps) {
        size_t seen = OrinLines().size();
        for (const auto& step : steps) {
            step.act();
            Frames(1);
            const auto all = OrinLines();
            const std::vector<std::string> added(all.begin() + long(seen), all.end());
            EXPECT_EQ(added, step.lines) << step.what;
            seen = all.size();
        }
    }
    Rewarded_SecondNetwork* rewarded = nullptr;
    int gifts = 0;
};

// The steps build on one another: a unit is loaded, shown, tapped and closed in that order, and
// the next unit follows once the screen is free. The lambdas capture by reference and run only
// when Play reaches them, so rewarded has been set by its load step before the show step uses it.
TEST_F(SecondNetworkLines, WithTheLibraryStarted) {
    StartLibrary();
    const float load = kLatency + kFrame;
    Play({
        {"banner loads", [&] { rig.secondBanner->LoadBanner(); Seconds(load); },
         {"[OrinBanner]-[Load]:successfully"}},
        {"banner shows", [&] { rig.secondBanner->ShowSecondNetworkBanner(); },
         {"[OrinBanner]-[interaction]:show"}},
        {"banner tapped", [&] { TapAd(); }, {"[OrinBanner]-[interaction]:click"}},
        {"banner closed",
         [&] { AdScreen::Get().PressClose(AdScreen::Get().Views().back().id); },
         {"[OrinBanner]-[interaction]:dismiss"}},
        {"interstitial loads", [&] { rig.secondInterstitial->LoadAd(); Seconds(load); },
         {"[OrinInterstitial]-[Load]:success"}},
        {"interstitial shows", [&] { rig.secondInterstitial->ShowSecondNetworkInterstitalAd(); },
         {"[OrinInterstitial]-[interaction]:show"}},
        {"interstitial tapped", [&] { TapAd(); }, {"[OrinInterstitial]-[interaction]:click"}},
        {"interstitial closed", [&] { ads::CloseShownInterstitial(); },
         {"[OrinInterstitial]-[interaction]:dismiss"}},
        {"rewarded loads by itself", [&] { rewarded = AddRewarded(); Seconds(1.0f + load); },
         {"[OrinRewarded]-[load]:successfully"}},
        {"rewarded shows", [&] { rewarded->Show([this] { ++gifts; }); },
         {"[OrinRewarded]-[interaction]:show"}},
        {"rewarded tapped", [&] { TapAd(); }, {"[OrinRewarded]-[interaction]:click"}},
        {"reward earned", [&] { Seconds(1.0f); },
         {"[OrinRewarded]-[interaction]:User earned reward, amount = 1, reward name =coins"}},
        {"rewarded closed", [&] { ads::CloseShownInterstitial(); }, {"[OrinRewarded]-[interaction]:dismiss"}},
    });
    EXPECT_EQ(gifts, 1);
    EXPECT_FALSE(rig.secondInterstitial->isSecondNetworkAdAvailable()) << "destroyed after the dismissal";
    EXPECT_EQ(rewarded->rewardedAd, nullptr);
}

// Each Play counts the existing lines afresh, so whatever is logged between the two calls belongs
// to no step. The offline step expects a single failure because the interstitial's own reload
// begins a full second after the first load, beyond the time this step covers.
TEST_F(SecondNetworkLines, Failures) {
    const float load = kLatency + kFrame;
    Play({
        {"banner before the start", [&] { rig.secondBanner->LoadBanner(); Seconds(load); },
         {"[OrinBanner]-[Load]:failed, errorCode =1002, error message = Tarvex is not started"}},
        {"rewarded before the start", [&] { rewarded = AddRewarded(); Seconds(1.0f + load); },
         {"[OrinRewarded]-[load]:failed, code =1002, error message = Tarvex is not started"}},
    });
    StartLibrary();
    // Taken offline only after the library has started, so that the load fails with 1001 for the
    // network and not with 1002 for the missing start.
    Offline();
    Play({
        {"interstitial offline", [&] { rig.secondInterstitial->LoadAd(); Seconds(load); },
         {"[OrinInterstitial]-[Load]:failed, code =1001, error message = the network is unavailable (offline)"}},
    });
}

// The reward takes about a second on screen, and this ad is closed well before that. The failure
// is logged ahead of the dismissal, and the step checks that order.
TEST_F(SecondNetworkLines, ARewardClosedEarlyFails) {
    StartLibrary();
    rewarded = AddRewarded();
    Seconds(1.0f + kLatency + kFrame);
    Play({
        {"rewarded shows", [&] { rewarded->Show(nullptr); }, {"[OrinRewarded]-[interaction]:show"}},
        {"closed at once", [&] { ads::CloseShownInterstitial(); },
         {"[OrinRewarded]-[interaction]:User earned reward failed, error code =  2001, message = the ad was closed "
          "before the reward was earned",
          "[OrinRewarded]-[interaction]:dismiss"}},
    });
}

struct ReloadCase {
    float latency;
    float seconds;
    int failures;
    friend void PrintTo(const ReloadCase& c, std::ostream* os) { *os << "latency " << c.latency << " s"; }
};

class InterstitialReload : public SecondNetworkTest, public ::testing::WithParamInterface<ReloadCase> {};

// Each failure is followed by the next load: at once when the failure took a second or more,
// else a second after the failed load began, so a network that fails fast cannot spin.
TEST_P(InterstitialReload, OneNewLoadPerFailureAtMostOncePerSecond) {
    const ReloadCase c = GetParam();
    StartLibrary();
    Offline();
    // Changed only after StartLibrary, so that the start runs with the fixture's own latency and
    // the loads with that of the case.
    Config::Set("ads.latencySeconds", c.latency);
    rig.secondInterstitial->LoadAd();
    Seconds(c.seconds);
    EXPECT_EQ(CountLines("[OrinInterstitial]-[Load]:failed"), c.failures);
    // With no latency the last load failed at 4 s and the next is due at 5 s, yet the unit reports
    // true at 4.5 s, so the answer is no proof that an ad is ready to show.
    EXPECT_TRUE(rig.secondInterstitial->isSecondNetworkAdAvailable());
}

INSTANTIATE_TEST_SUITE_P(Latency, InterstitialReload,
                         ::testing::Values(ReloadCase{0.0f, 4.5f, 5},     // loads at 0, 1, 2, 3, 4
                                           ReloadCase{0.25f, 4.5f, 5},    // failures at 0.25, 1.25, 2.25, 3.25, 4.25
                                           ReloadCase{1.5f, 4.0f, 2}),   // failures at 1.5, 3: reloaded at once
                         vantage::test::CaseName());

TEST_F(SecondNetworkTest, AFailureWithinTheCallWouldNotRecurse) {
    // The library answers a load on a later frame at the earliest, so the failure handler's
    // reload never runs inside LoadAd.
    Config::Set("ads.latencySeconds", 0.0);
    // The library has not been started, so this load is bound to fail. The count is 0 until a
    // frame delivers the failure, and the retry is not due for another second.
    rig.secondInterstitial->LoadAd();
    EXPECT_EQ(CountLines("[OrinInterstitial]-[Load]:failed"), 0);
    Frames(1);
    EXPECT_EQ(CountLines("[OrinInterstitial]-[Load]:failed"), 1);
}

// Available means that a load has been started, not that it has finished: no frame runs between
// LoadAd and the second check.
TEST_F(SecondNetworkTest, AvailableAsSoonAsALoadHasStarted) {
    StartLibrary();
    EXPECT_FALSE(rig.secondInterstitial->isSecondNetworkAdAvailable());
    rig.secondInterstitial->LoadAd();
    EXPECT_TRUE(rig.secondInterstitial->isSecondNetworkAdAvailable());
}

// A dismissal destroys the ad, so the next show call finds none and starts a load instead. That
// load does not show itself when it completes; the caller has to ask again.
TEST_F(SecondNetworkTest, ShowingAfterADismissalOnlyStartsALoad) {
    StartLibrary();
    rig.secondInterstitial->LoadAd();
    UntilLoaded();
    rig.secondInterstitial->ShowSecondNetworkInterstitalAd();
    ads::CloseShownInterstitial();
    Frames(1);
    ASSERT_FALSE(rig.secondInterstitial->isSecondNetworkAdAvailable());
    rig.secondInterstitial->ShowSecondNetworkInterstitalAd();
    EXPECT_FALSE(AdScreen::Get().HasFullScreenAd());
    EXPECT_TRUE(rig.secondInterstitial->isSecondNetworkAdAvailable());
    UntilLoaded();
    rig.secondInterstitial->ShowSecondNetworkInterstitalAd();
    EXPECT_TRUE(AdScreen::Get().HasFullScreenAd());
}

TEST_F(SecondNetworkTest, ARewardedUnitWhoseFirstLoadFailsNeverLoadsAgain) {
    Rewarded_SecondNetwork* rewarded = AddRewarded();  // the library is never started
    Seconds(1.0f + kLatency + kFrame);
    EXPECT_EQ(CountLines("[OrinRewarded]-[load]:failed"), 1);
    StartLibrary();
    Seconds(30);
    // The prefix matches successes and failures alike, so a count still at 1 after 30 s rules out
    // the result of any second load.
    EXPECT_EQ(CountLines("[OrinRewarded]-[load]:"), 1);
    ASSERT_NE(rewarded->rewardedAd, nullptr) << "the failed ad is still held";
    EXPECT_FALSE(rewarded->rewardedAd->IsLoaded());
}

// The dismissal sets rewardedAd to null and the unit then fills it again without being asked. The
// two successes are the first ad and its replacement.
TEST_F(SecondNetworkTest, AfterADismissalTheNextRewardedAdLoadsWithinThreeSeconds) {
    StartLibrary();
    Rewarded_SecondNetwork* rewarded = AddRewarded();
    Seconds(1.0f + kLatency + kFrame);
    rewarded->Show(nullptr);
    ads::CloseShownInterstitial();
    Frames(1);
    ASSERT_EQ(rewarded->rewardedAd, nullptr);
    Seconds(3.0f + kLatency);
    ASSERT_NE(rewarded->rewardedAd, nullptr);
    EXPECT_TRUE(rewarded->rewardedAd->IsLoaded());
    EXPECT_EQ(CountLines("[OrinRewarded]-[load]:successfully"), 2);
}

// A show call made too early keeps its action and puts nothing on screen, and each later call
// replaces the action, even while the ad is showing. By the time the reward is earned only the
// last one is left, and it runs once.
TEST_F(SecondNetworkTest, OnlyTheLastActionHandedToShowIsRewarded) {
    StartLibrary();
    Rewarded_SecondNetwork* rewarded = AddRewarded();
    std::string granted;
    rewarded->Show([&] { granted += "early;"; });  // nothing loaded yet: the action waits
    EXPECT_FALSE(AdScreen::Get().HasFullScreenAd());
    Seconds(1.0f + kLatency + kFrame);
    rewarded->Show([&] { granted += "first;"; });
    rewarded->Show([&] { granted += "second;"; });  // already on screen: only the action changes
    Seconds(1.5f);
    EXPECT_EQ(granted, "second;");
}

TEST_F(SecondNetworkTest, ARewardWithoutAnActionOnlyLogs) {
    StartLibrary();
    Rewarded_SecondNetwork* rewarded = AddRewarded();
    Seconds(1.0f + kLatency + kFrame);
    rewarded->Show(nullptr);
    Seconds(1.5f);
    EXPECT_EQ(CountLines("[OrinRewarded]-[interaction]:User earned reward, amount = 1"), 1);
}

// The timer counts scaled time: ten seconds of frames at scale 0 leave it where it was, and one
// second at scale 1 completes it. No latency is added at the end because the ad object exists as
// soon as its load begins.
TEST_F(SecondNetworkTest, TheRewardedTimerWaitsWhileTheGameIsPaused) {
    StartLibrary();
    Time::SetTimeScale(0);
    Rewarded_SecondNetwork* rewarded = AddRewarded();
    Seconds(10);
    EXPECT_EQ(rewarded->rewardedAd, nullptr);
    Time::SetTimeScale(1);
    Seconds(1.0f);
    EXPECT_NE(rewarded->rewardedAd, nullptr);
}

}  // namespace
}  // namespace vantage::testing
