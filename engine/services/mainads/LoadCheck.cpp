/*
 * Looks for a reason to refuse a main network load, testing the id first, so an empty one reports
 * kInvalidRequest even when offline.
 */
#include "engine/services/mainads/LoadCheck.h"

#include "engine/services/ads/AdSettings.h"
#include "engine/services/mainads/MainAds.h"

namespace vantage::mainads {

std::optional<ads::LoadFailure> LoadProblem(const std::string& adUnitId) {
    if (adUnitId.empty()) return ads::LoadFailure{kInvalidRequest, "Invalid request: the ad unit id is empty"};
    if (ads::AdSettings::Offline())
        return ads::LoadFailure{kNetworkError, "Network error: the ad network cannot be reached (offline)"};
    return std::nullopt;
}

}  // namespace vantage::mainads
