/*
 * Passes the game's ad calls on to the unit components its fields refer to, and starts the main
 * network. Awake registers the object for Instance(). Initialize refreshes the priority and, when
 * the stored consent setting is non-zero, starts Init; the first run starts the library, whose
 * callback initialises the units, while later runs go to the units directly. A show or hide call
 * whose unit reference is empty does nothing.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/services/ads/AdScreen.h"
#include "engine/services/mainads/MainAds.h"
#include "engine/services/tarvex/Tarvex.h"
#include "game/ads/AdUnits.h"
#include "game/ads/AdsPrefs.h"
#include "game/ads/CrossPromotion.h"
#include "game/ads/ExtensionMethods.h"
#include "game/ads/Interstitial.h"
#include "game/ads/LargeBanner.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/ads/SecondNetwork_Banner.h"
#include "game/ads/SecondNetwork_Interstitial.h"
#include "game/ads/SmallBanner.h"

namespace AdsEngine {

using vantage::Log;

AdsManager* AdsManager::instance = nullptr;

AdsManager* AdsManager::Instance() { return instance; }

void AdsManager::Awake() {
    gameObject().DontDestroyOnLoad();
    instance = this;  // the most recently created orchestrator wins
    FillFromConfig(secondNetworkAppId, "ads.secondNetwork.appId");
    vantage::ads::AdScreen::Get().SetCreativeSource(CrossPromotion);
}

void AdsManager::OnDestroy() {
    // When a newer orchestrator has taken over, destroying the older one must not clear the newer
    // one's registration.
    if (instance == this) instance = nullptr;
}

void AdsManager::Initialize() {
    // Zero is also the answer when the key or the store is missing, so the network stays off until
    // the setting is written. The priority is refreshed either way.
    const int adSettings = prefs::GetInt("Adsettings", 0);
    GetPriority();
    if (adSettings != 0) StartRoutine(Init());
}

void AdsManager::GetPriority() {
    RemoteConfigManager* remote = RemoteConfigManager::Instance();
    adPriority = remote ? remote->Ad_Priority() : prefs::GetString("ad_priority", "1");
}

vantage::Routine AdsManager::Init() {
    if (!ExtensionMethods::IsPlaystoreVersion(this) && !testMode) co_return;
    if (!mainNetworkInitialized) {
        // Set before the library answers, so a second Init during start-up does not start the
        // library again.
        mainNetworkInitialized = true;
        // The answer can arrive after this component is gone, so the callback holds a Ref and
        // checks it instead of capturing the bare pointer.
        vantage::Ref<AdsManager> self(this);
        // The status is not looked at: the units' own requests succeed or fail.
        vantage::mainads::MobileAds::Initialize([self](const vantage::mainads::InitializationStatus&) {
            if (AdsManager* m = self.Get()) m->InitializeUnits();
        });
        // The wait does not initialise the units; the callback does, whenever the library reports.
        co_await vantage::WaitSeconds{1.0f};
        co_return;
    }
    InitializeUnits();
}

void AdsManager::InitializeUnits() {
    if (Interstitial* unit = interstitial_mainNetwork.Get()) unit->Initialize();
    if (SmallBanner* unit = smallBanner_mainNetwork.Get()) unit->Initialize();
}

void AdsManager::ShowInterstitial() {
    Interstitial* unit = interstitial_mainNetwork.Get();
    if (unit && unit->interstitial) unit->interstitial->Show();
}

void AdsManager::ShowSmallBanner(const std::string& position) {
    if (SmallBanner* unit = smallBanner_mainNetwork.Get()) unit->Show(position);
}

void AdsManager::HideSmallBanner() {
    if (SmallBanner* unit = smallBanner_mainNetwork.Get()) unit->Hide();
}

void AdsManager::HideLargeBanner() {
    if (LargeBanner* unit = largeBanner_mainNetwork.Get()) unit->Hide();
}

void AdsManager::secondNetworkInit() {
    using vantage::tarvex::Tarvex;
    vantage::tarvex::Configuration configuration;
    configuration.appId = secondNetworkAppId;
    configuration.debug = true;
    Tarvex::Start(configuration);
    Tarvex::OnInitFinished().Subscribe([](const vantage::tarvex::InitResult& r) {
        Log::Messagef("result = {}, error code = {}, message = {}", r.success ? "True" : "False", r.code, r.message);
    });
    Log::Message(std::string("Tarvex init: ") + (Tarvex::IsInitSuccessfully() ? "True" : "False") + " " +
                 vantage::tarvex::kVersion);
    if (SecondNetwork_Banner* banner = secondNetwork_Banner.Get()) banner->LoadBanner();
    if (SecondNetwork_Interstitial* ad = secondNetwork_Interstital.Get()) ad->LoadAd();
}

}  // namespace AdsEngine
