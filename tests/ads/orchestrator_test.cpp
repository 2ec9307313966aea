/*
 * Drives AdsManager through a whole rig on stepped time and checks what reaches the ad screen and
 * the log. A test builds the rig, sets stored or scene values, calls Initialize and then steps the
 * clock: the network's start completes first, then the interstitial is created and loads, and the
 * banner follows two seconds after the units were initialised. The stored Adsettings value decides
 * whether Initialize starts the network, so it has to be written before that call.
 */
#include <gtest/gtest.h>

#include "engine/services/ads/AdScreen.h"
#include "tests/ads/AdsFixture.h"

namespace vantage::testing {
namespace {

using AdsEngine::AdsManager;
using ads::AdScreen;

using OrchestratorTest = AdsFixture;

// Instance() follows the latest manager built, and that manager stays in the world when the
// scene's objects are unloaded, so it is the same object before and after a scene change.
TEST_F(OrchestratorTest, RegistersItselfAndSurvivesSceneLoads) {
    AdsRig first = BuildRig();
    EXPECT_EQ(AdsManager::Instance(), first.manager);
    AdsRig second = BuildRig();
    EXPECT_EQ(AdsManager::Instance(), second.manager) << "the most recent one wins";
    runtime->UnloadSceneObjects();
    EXPECT_TRUE(runtime->GetWorld().FindByPath("AdsManager") != nullptr);
    EXPECT_EQ(AdsManager::Instance(), second.manager);
}

// Without Adsettings in the store, Initialize refreshes adPriority and goes no further, and the
// show calls that follow put nothing on screen.
TEST_F(OrchestratorTest, BeforeTheConsentStepOnlyThePriorityIsRefreshed) {
    AdsRig rig = BuildRig();
    store->SetString("ad_priority", "7");
    rig.manager->Initialize();
    EXPECT_EQ(rig.manager->adPriority, "7");
    // Ten seconds is far past the two-second wait for the banner, so a start that was merely late
    // would show up here.
    Seconds(10);
    EXPECT_FALSE(rig.manager->mainNetworkInitialized);
    EXPECT_EQ(rig.interstitial->interstitial, nullptr);
    rig.manager->ShowInterstitial();
    rig.manager->ShowSmallBanner("center");
    EXPECT_TRUE(AdScreen::Get().Views().empty());
}

TEST_F(OrchestratorTest, ThePriorityIsOneWhenNeverStored) {
    AdsRig rig = BuildRig();
    rig.manager->Initialize();
    EXPECT_EQ(rig.manager->adPriority, "1");
}

TEST_F(OrchestratorTest, AfterTheConsentStepTheMainNetworkStartsAndAdsShow) {
    AdsRig rig = BuildRig();
    store->SetInt("Adsettings", 1);
    rig.manager->Initialize();
    EXPECT_TRUE(rig.manager->mainNetworkInitialized);
    EXPECT_EQ(rig.interstitial->interstitial, nullptr) << "the units wait for the network's start";

    UntilLoaded();  // the start completes
    ASSERT_NE(rig.interstitial->interstitial, nullptr);
    UntilLoaded();  // the interstitial loads
    EXPECT_TRUE(rig.interstitial->IsReady());
    rig.manager->ShowInterstitial();
    EXPECT_TRUE(AdScreen::Get().HasFullScreenAd());
    EXPECT_TRUE(ads::CloseShownInterstitial());

    // The banner is requested two seconds after the units were initialised. The interstitial's
    // load has already used part of that time, so this wait is long enough.
    Seconds(2.0f);
    ASSERT_NE(rig.smallBanner->bannerView, nullptr);
    rig.manager->ShowSmallBanner("center");
    ASSERT_EQ(AdScreen::Get().Views().size(), 1u);
    EXPECT_EQ(AdScreen::Get().Views()[0].rect.y, 0.0f);
    rig.manager->HideSmallBanner();
    EXPECT_TRUE(AdScreen::Get().Views().empty());
    rig.manager->HideLargeBanner();  // none attached: nothing happens
}

// The flag is already true after the first Initialize, before the network has reported, so the
// second call goes straight to the units. The callback of the first start still arrives later and
// replaces the interstitial, which shows as a different Id.
TEST_F(OrchestratorTest, InitTwiceBeforeTheNetworkReportsInitialisesTheUnitsTwice) {
    AdsRig rig = BuildRig();
    store->SetInt("Adsettings", 1);
    rig.manager->Initialize();
    ASSERT_EQ(rig.interstitial->interstitial, nullptr);

    rig.manager->Initialize();  // the network has not reported yet
    ASSERT_NE(rig.interstitial->interstitial, nullptr) << "the second run initialises the units at once";
    const uint64_t fromSecondRun = rig.interstitial->interstitial->Id();

    UntilLoaded();  // the completion callback initialises them again
    ASSERT_NE(rig.interstitial->interstitial, nullptr);
    EXPECT_NE(rig.interstitial->interstitial->Id(), fromSecondRun);

    // The banner is requested 2 s after each of the two initialisations: at 2 s and at 2.25 s.
    Seconds(2.0f - kLatency - kFrame);
    // The time spent in UntilLoaded is subtracted from the wait above, so this looks at 2 s, when
    // only the first request has been made; kLatency later the second one has replaced its view.
    ASSERT_NE(rig.smallBanner->bannerView, nullptr);
    const uint64_t firstBanner = rig.smallBanner->bannerView->Id();
    Seconds(kLatency);
    EXPECT_NE(rig.smallBanner->bannerView->Id(), firstBanner);
}

// Init runs here as a routine owned by a menu component, so unloading the scene ends the routine
// along with its owner. The network's completion callback does not depend on that routine, which
// is why the units are still initialised. Adsettings is not stored: Init starts the network
// without it.
TEST_F(OrchestratorTest, InitStartedOnTheMenuSurvivesTheMenuGoingAway) {
    AdsRig rig = BuildRig();
    GameObject* menu = runtime->GetWorld().CreateObject("Menu");
    struct MenuStandIn : Component {};
    auto* menuComponent = menu->AddComponent<MenuStandIn>();
    // StartRoutine runs Init up to its first wait, so the flag is already set on the next line. A
    // handle that is not empty means the routine is still waiting.
    ASSERT_FALSE(menuComponent->StartRoutine(AdsManager::Instance()->Init()).Empty());
    EXPECT_TRUE(rig.manager->mainNetworkInitialized);
    Frames(1);
    runtime->UnloadSceneObjects();  // leaving the menu cancels the 1-second wait
    UntilLoaded();
    EXPECT_NE(rig.interstitial->interstitial, nullptr);
}

TEST_F(OrchestratorTest, ShowingRightAfterACloseShowsNothing) {
    AdsRig rig = BuildRig();
    store->SetInt("Adsettings", 1);
    rig.manager->Initialize();
    // One kLatency + kFrame is for the network's start and one for the interstitial's load, which
    // can only begin once the start has completed.
    Seconds(2 * (kLatency + kFrame));
    rig.manager->ShowInterstitial();
    ads::CloseShownInterstitial();
    Frames(1);  // the close is delivered: the unit releases its interstitial
    EXPECT_EQ(rig.interstitial->interstitial, nullptr);
    rig.manager->ShowInterstitial();
    EXPECT_FALSE(AdScreen::Get().HasFullScreenAd());
}

TEST_F(OrchestratorTest, TestModeAsksForTheTestUnits) {
    AdsRig rig = BuildRig();
    // Set before Initialize, because the units have to know which ids to ask for when they are
    // initialised.
    rig.manager->testMode = true;
    store->SetInt("Adsettings", 1);
    rig.manager->Initialize();
    UntilLoaded();
    ASSERT_NE(rig.interstitial->interstitial, nullptr);
    EXPECT_EQ(rig.interstitial->interstitial->UnitId(), Config::GetString("ads.mainNetwork.testInterstitialId"));
    Seconds(2.0f);
    ASSERT_NE(rig.smallBanner->bannerView, nullptr);
    EXPECT_EQ(rig.smallBanner->bannerView->UnitId(), Config::GetString("ads.mainNetwork.testBannerId"));
}

TEST_F(OrchestratorTest, ReleaseUnitsComeFromTheSceneOrTheConfiguration) {
    AdsRig rig = BuildRig();
    store->SetInt("Adsettings", 1);
    // An id already set on the unit is kept, while the two ids this test leaves alone end up with
    // the configured values.
    rig.interstitial->interstitialId = "from-the-scene";
    rig.manager->Initialize();
    UntilLoaded();
    ASSERT_NE(rig.interstitial->interstitial, nullptr);
    EXPECT_EQ(rig.interstitial->interstitial->UnitId(), "from-the-scene");
    EXPECT_EQ(rig.smallBanner->bannerId, Config::GetString("ads.mainNetwork.bannerId"));
    EXPECT_EQ(rig.manager->secondNetworkAppId, Config::GetString("ads.secondNetwork.appId"));
}

// Calls secondNetworkInit directly, so neither Initialize nor Adsettings is involved. The
// interstitial counts as available as soon as its load has begun, before any frame has run; one
// wait then covers the start and both loads.
TEST_F(OrchestratorTest, SecondNetworkInitStartsTheLibraryAndLoadsBothUnits) {
    AdsRig rig = BuildRig();
    rig.manager->secondNetworkInit();
    EXPECT_EQ(LinesStartingWith("Tarvex init: "), (std::vector<std::string>{"Tarvex init: False 4.6.0.2"}));
    EXPECT_TRUE(rig.secondInterstitial->isSecondNetworkAdAvailable());
    UntilLoaded();
    EXPECT_EQ(LinesStartingWith("result = "),
              (std::vector<std::string>{"result = True, error code = 0, message = success"}));
    EXPECT_EQ(CountLines("[OrinBanner]-[Load]:successfully"), 1);
    EXPECT_EQ(CountLines("[OrinInterstitial]-[Load]:success"), 1);
    EXPECT_TRUE(vantage::tarvex::Tarvex::CurrentConfiguration().debug);
    EXPECT_EQ(vantage::tarvex::Tarvex::CurrentConfiguration().gdprConsent, -1);
}

}  // namespace
}  // namespace vantage::testing
