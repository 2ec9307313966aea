// The scene that carries the remote services, the orchestrator and its units.
#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdsTypes.h"
#include "game/ads/RemoteConfigManager.h"
#include "tests/ads/AdsFixture.h"

namespace vantage::testing {
namespace {

class ServicesSceneTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Done before a scene is loaded, so that the loader can create the ads components the
        // scene refers to.
        RegisterAdsTypes();
        runtime->AddSystem(&scenes);
    }
    void TearDown() override {
        // scenes belongs to this fixture, so the runtime has to let go of its address before the
        // fixture is destroyed.
        runtime->RemoveSystem(&scenes);
        AdsFixture::TearDown();
    }
    SceneManager scenes;
};

TEST_F(ServicesSceneTest, LoadsWithEveryUnitWiredAndSurvivesTheNextScene) {
    ASSERT_NO_THROW(scenes.LoadSceneNow("Services"));
    AdsEngine::AdsManager* ads = AdsEngine::AdsManager::Instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_NE(RemoteConfigManager::Instance(), nullptr);
    EXPECT_NE(ads->interstitial_mainNetwork.Get(), nullptr);
    EXPECT_NE(ads->smallBanner_mainNetwork.Get(), nullptr);
    EXPECT_NE(ads->secondNetwork_Interstital.Get(), nullptr);
    EXPECT_NE(ads->secondNetwork_Banner.Get(), nullptr);
    // The scene wires no large banner, so this reference stays null while the four above are set.
    EXPECT_EQ(ads->largeBanner_mainNetwork.Get(), nullptr);
    EXPECT_EQ(ads->interstitial_mainNetwork->fetchFrequency, 2);
    GameObject* overlay = runtime->GetWorld().FindByPath("AdOverlay");
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->GetComponent<Canvas>(), nullptr);
    EXPECT_TRUE(overlay->GetComponent<Canvas>()->IsActiveAndEnabled());

    runtime->UnloadSceneObjects();
    // The same pointer as before the unload: the manager was kept, not rebuilt. Its units have to
    // be kept with it, or its references would be left empty.
    EXPECT_EQ(AdsEngine::AdsManager::Instance(), ads);
    EXPECT_NE(RemoteConfigManager::Instance(), nullptr);
    EXPECT_NE(ads->interstitial_mainNetwork.Get(), nullptr);
    EXPECT_NE(runtime->GetWorld().FindByPath("AdOverlay"), nullptr);
}

TEST_F(ServicesSceneTest, OfflineTheGamePlaysOnAndTheFailuresAreLogged) {
    Config::Set("ads.offline", true);
    // Lets the main network start, so that its units try to load and have a failure to log.
    store->SetInt("Adsettings", 1);
    scenes.LoadSceneNow("Services");
    // Long enough for the timers ahead of the first loads to run out and for the failures to be
    // reported.
    Seconds(8);
    EXPECT_TRUE(Log::Contains("HandleFailedToReceiveAd event received with message: "));
    EXPECT_TRUE(Log::Contains("[OrinRewarded]-[load]:failed"));
    EXPECT_TRUE(Log::Contains("no remote-configuration address"));
    // The fallback "absent" is not returned, so the key was written even though there was no
    // address to fetch from.
    EXPECT_EQ(store->GetString("ad_priority", "absent"), "");
}

}  // namespace
}  // namespace vantage::testing
