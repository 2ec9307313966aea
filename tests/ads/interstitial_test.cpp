/*
 * Checks how the interstitial unit requests, loses and replaces its ad over game time. Initialize
 * requests one at once and starts a readiness check that first runs after 5 seconds and then every
 * fetchFrequency seconds; a failed or closed ad leaves the pointer null until a check asks again.
 * Most tests go offline, so that each request leaves one failure line in the log and counting
 * those lines counts the requests that ran to their end. Waits are built from the latency and
 * single frames to land just before or just after a check.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/services/ads/AdScreen.h"
#include "tests/ads/AdsFixture.h"

namespace vantage::testing {
namespace {

constexpr const char* kFailureLine = "HandleFailedToReceiveAd event received with message: ";

class InterstitialUnitTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        rig = BuildRig();
    }
    int Failures() const { return CountLines(kFailureLine); }
    AdsRig rig;
};

TEST_F(InterstitialUnitTest, AFailureIsLoggedAsAnErrorAndReleasesTheObject) {
    Offline();
    rig.interstitial->Initialize();
    // The request object exists as soon as Initialize returns; the failure clears it later, once
    // the latency has passed.
    ASSERT_NE(rig.interstitial->interstitial, nullptr);
    UntilLoaded();
    EXPECT_EQ(rig.interstitial->interstitial, nullptr);
    const auto lines = Log::Lines();
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [](const LogLine& l) { return l.text.rfind(kFailureLine, 0) == 0; });
    ASSERT_NE(it, lines.end());
    EXPECT_EQ(it->level, LogLevel::Error);
    EXPECT_NE(it->text.find("offline"), std::string::npos) << it->text;
}

struct CadenceCase {
    int fetchFrequency;
};

class InterstitialCadence : public InterstitialUnitTest, public ::testing::WithParamInterface<int> {};

// Offline, each request fails after the latency; the readiness check asks again first 5 seconds
// after Initialize and then every fetchFrequency seconds.
TEST_P(InterstitialCadence, RetriesAtEachReadinessCheck) {
    const int f = GetParam();
    rig.interstitial->fetchFrequency = f;
    Offline();
    rig.interstitial->Initialize();
    // Stops one frame short of the first check, so only the immediate request can have failed.
    Seconds(5.0f - kFrame);
    EXPECT_EQ(Failures(), 1) << "only the first request before the first check";
    for (int check = 0; check < 4; ++check) {
        Seconds(kFrame + kLatency + kFrame);  // the check, then its failure
        EXPECT_EQ(Failures(), 2 + check) << "check " << check;
        // Together with the wait above this makes exactly f seconds, so each pass again ends one
        // frame before the next check. With f = 2 the checks fall at 5, 7, 9 and 11 s.
        Seconds(float(f) - kLatency - 2 * kFrame);
        EXPECT_EQ(Failures(), 2 + check) << "nothing between checks";
    }
}

// The name generator turns the values into readable test names, such as every_2_s.
INSTANTIATE_TEST_SUITE_P(FetchFrequency, InterstitialCadence, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return "every_" + std::to_string(info.param) + "_s"; });

TEST_F(InterstitialUnitTest, NoRetriesWhileTheTimeScaleIsZero) {
    Offline();
    rig.interstitial->Initialize();
    UntilLoaded();
    ASSERT_EQ(Failures(), 1);
    Time::SetTimeScale(0);  // paused: game-time checks stand still
    Seconds(30);
    EXPECT_EQ(Failures(), 1);
    EXPECT_EQ(rig.interstitial->interstitial, nullptr);
    Time::SetTimeScale(1);
    // Counts the game time that had passed before the pause and stops just short of 5 s. The next
    // wait crosses the check and leaves room for its request to fail.
    Seconds(5.0f - kLatency - 2 * kFrame);  // game time resumes where it stopped
    EXPECT_EQ(Failures(), 1);
    Seconds(kLatency + 3 * kFrame);
    EXPECT_EQ(Failures(), 2);
}

TEST_F(InterstitialUnitTest, EachInitializeAddsACheckButOneRequestServesAllOfThem) {
    Offline();
    for (int i = 0; i < 3; ++i) rig.interstitial->Initialize();
    Seconds(5.0f + kLatency + kFrame);
    // The three immediate requests replaced each other: one failure. At 5 s the first check
    // asks again and the other two find that request under way.
    EXPECT_EQ(Failures(), 2);
}

TEST_F(InterstitialUnitTest, AfterACloseTheNextCheckRequestsAFreshOne) {
    rig.interstitial->Initialize();
    UntilLoaded();
    ASSERT_TRUE(rig.interstitial->IsReady());
    rig.interstitial->Show();
    ads::CloseShownInterstitial();
    // Gives the close a frame to reach the unit, which then lets go of the used ad.
    Frames(1);
    EXPECT_EQ(rig.interstitial->interstitial, nullptr);
    rig.interstitial->Show();  // nothing to show
    EXPECT_FALSE(ads::AdScreen::Get().HasFullScreenAd());
    // Long enough for the next readiness check to find no ad and request one.
    Seconds(5.0f);
    ASSERT_NE(rig.interstitial->interstitial, nullptr);
    UntilLoaded();
    EXPECT_TRUE(rig.interstitial->IsReady());
}

TEST_F(InterstitialUnitTest, DestroyingTheUnitStopsItsChecks) {
    Offline();
    rig.interstitial->Initialize();
    UntilLoaded();
    runtime->GetWorld().Destroy(rig.interstitial);
    Frames(1);
    // Several checks would have fallen within 20 seconds, so a count still at 1 shows they ended
    // with the unit.
    Seconds(20);
    EXPECT_EQ(Failures(), 1);
}

TEST_F(InterstitialUnitTest, AFetchFrequencyOutsideItsRangeIsClamped) {
    Offline();
    // Raised to 1, the lower end of the range. The failures then follow the requests at 0, 5 and 6
    // s; an interval of 0 would have made the check run on every frame.
    rig.interstitial->fetchFrequency = 0;
    rig.interstitial->Initialize();
    EXPECT_TRUE(Log::Contains("fetchFrequency 0 is outside 1..10"));
    Seconds(5.0f + kLatency + kFrame);
    EXPECT_EQ(Failures(), 2);
    Seconds(1.0f);
    EXPECT_EQ(Failures(), 3) << "every second, not every frame";
}

}  // namespace
}  // namespace vantage::testing
