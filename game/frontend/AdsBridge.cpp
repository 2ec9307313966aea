/*
 * Gives the front end one set of ad calls with two sets of bodies, chosen at build time by
 * VANTAGE_FRONTEND_HAS_ADS, so callers compile unchanged with or without the ads module.
 */
#include "game/frontend/AdsBridge.h"

#include "engine/core/Component.h"

#ifdef VANTAGE_FRONTEND_HAS_ADS
#include "game/ads/AdsManager.h"
#include "game/ads/RemoteConfigManager.h"

void AdsBridge::ShowInterstitial() {
    if (auto* ads = AdsEngine::AdsManager::Instance()) ads->ShowInterstitial();
}

void AdsBridge::ShowSmallBanner(const std::string& position) {
    if (auto* ads = AdsEngine::AdsManager::Instance()) ads->ShowSmallBanner(position);
}

// The routine is started on `owner` because this class has only static functions and no component
// of its own.
void AdsBridge::StartInit(vantage::Component& owner) {
    if (auto* ads = AdsEngine::AdsManager::Instance()) owner.StartRoutine(ads->Init());
}

bool AdsBridge::EuBritain() {
    const auto* remote = RemoteConfigManager::Instance();
    return remote && remote->Eu_Britain();
}

#else

void AdsBridge::ShowInterstitial() {}
void AdsBridge::ShowSmallBanner(const std::string&) {}
void AdsBridge::StartInit(vantage::Component&) {}
bool AdsBridge::EuBritain() { return false; }

#endif
