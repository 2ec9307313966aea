/*
 * Announces each mission ad request to one replaceable listener before looking up the ad manager,
 * so the announcement does not depend on the manager existing.
 */
#include "game/ads/MissionAds.h"

#include "game/ads/AdsManager.h"

namespace mission_ads {
namespace {
std::function<void(const std::string&)>& Listener() {
    // Built on first use, so a listener can be set even during static initialisation.
    static std::function<void(const std::string&)> listener;
    return listener;
}
void Tell(const std::string& request) {
    if (Listener()) Listener()(request);
}
}  // namespace

void ShowInterstitial() {
    Tell("ShowInterstitial");
    if (AdsEngine::AdsManager* ads = AdsEngine::AdsManager::Instance()) ads->ShowInterstitial();
}

void ShowSmallBanner(const std::string& position) {
    Tell("ShowSmallBanner " + position);
    if (AdsEngine::AdsManager* ads = AdsEngine::AdsManager::Instance()) ads->ShowSmallBanner(position);
}

void SetRequestListener(std::function<void(const std::string& request)> listener) {
    Listener() = std::move(listener);
}

}  // namespace mission_ads
