/*
 * Passes the main network's interstitial calls to the FullScreenAd base: LoadAd keeps the request
 * and looks for a problem first, and Show ignores whether StartShow succeeded.
 */
#include "engine/services/mainads/InterstitialAd.h"

#include "engine/services/mainads/LoadCheck.h"

namespace vantage::mainads {

InterstitialAd::InterstitialAd(std::string adUnitId)
    : FullScreenAd("main", ads::AdFormat::Interstitial, std::move(adUnitId)) {}

InterstitialAd::~InterstitialAd() { Destroy(); }

void InterstitialAd::LoadAd(const AdRequest& request) {
    request_ = request;
    StartLoad(LoadProblem(unitId_));
}

void InterstitialAd::Show() { StartShow(); }

void InterstitialAd::Destroy() { MarkDestroyed(); }

}  // namespace vantage::mainads
