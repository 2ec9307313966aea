/*
 * Tells the type registry which ad and remote service components exist and which of their members
 * are scene fields, then registers their named operations. The strings are the names by which
 * classes and fields are known outside the code, so changing one means changing the scenes that
 * use it.
 */
#include "game/ads/AdsTypes.h"

#include "engine/core/FieldCodec.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Interstitial.h"
#include "game/ads/LargeBanner.h"
#include "game/ads/RemoteConfigManager.h"
#include "game/ads/Rewarded_SecondNetwork.h"
#include "game/ads/SecondNetwork_Banner.h"
#include "game/ads/SecondNetwork_Interstitial.h"
#include "game/ads/ServicesInitialization.h"
#include "game/ads/SmallBanner.h"

// AdsOperations.cpp
void RegisterAdsOperations();

void RegisterAdsTypes() {
    using namespace AdsEngine;
    auto& r = vantage::TypeRegistry::Get();
    // The registry takes fetchFrequency as the scene gives it; Interstitial::Initialize limits it
    // when the check is started. The held ad is run-time state and is not a field.
    r.Add<Interstitial>("Interstitial")
        .Field("interstitialId", &Interstitial::interstitialId)
        .Field("fetchFrequency", &Interstitial::fetchFrequency);
    r.Add<SmallBanner>("SmallBanner")
        .Field("bannerId", &SmallBanner::bannerId)
        .Field("nonPersonalizedAds", &SmallBanner::nonPersonalizedAds);
    r.Add<LargeBanner>("LargeBanner")
        .Field("sizee", &LargeBanner::sizee)
        .Field("bannerId", &LargeBanner::bannerId)
        .Field("container", &LargeBanner::container)
        .Field("canvas", &LargeBanner::canvas)
        .Field("x", &LargeBanner::x)
        .Field("y", &LargeBanner::y);
    r.Add<SecondNetwork_Banner>("SecondNetwork_Banner").Field("slotId", &SecondNetwork_Banner::slotId);
    r.Add<SecondNetwork_Interstitial>("SecondNetwork_Interstitial")
        .Field("slotId", &SecondNetwork_Interstitial::slotId);
    // Only the type and its slot are registered for this class; RegisterAdsOperations adds no
    // named operation for it.
    r.Add<Rewarded_SecondNetwork>("Rewarded_SecondNetwork").Field("slotId", &Rewarded_SecondNetwork::slotId);
    // largeBanner_mainNetwork is not a scene field: nothing assigns it.
    r.Add<AdsManager>("AdsManager")
        .Field("testMode", &AdsManager::testMode)
        .Field("interstitial_mainNetwork", &AdsManager::interstitial_mainNetwork)
        .Field("smallBanner_mainNetwork", &AdsManager::smallBanner_mainNetwork)
        .Field("adPriority", &AdsManager::adPriority)
        .Field("secondNetworkAppId", &AdsManager::secondNetworkAppId)
        .Field("secondNetwork_Interstital", &AdsManager::secondNetwork_Interstital)
        .Field("secondNetwork_Banner", &AdsManager::secondNetwork_Banner)
        .Field("mainNetworkInitialized", &AdsManager::mainNetworkInitialized);
    // This class and the two after it register no fields, so there is nothing to set on them in a
    // scene.
    r.Add<RemoteConfigManager>("RemoteConfigManager");
    r.Add<ServicesInitialization>("ServicesInitialization");
    r.Add<AdOverlay>("AdOverlay");
    // Called from here so that one call to RegisterAdsTypes sets up both the classes and their
    // operations.
    RegisterAdsOperations();
}
