/*
 * Keeps the main network's start state in one static object and answers each start through
 * DeliverAfter.
 */
#include "engine/services/mainads/MainAds.h"

#include <memory>

#include "engine/services/ads/AdDelivery.h"
#include "engine/services/ads/AdSettings.h"

namespace vantage::mainads {

namespace {
struct StartState {
    bool initialized = false;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
StartState& Start() {
    static StartState state;
    return state;
}
}  // namespace

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    ads::DeliverAfter(ads::AdSettings::LatencySeconds(), Start().alive, [onComplete] {
        // Read when the answer is due, so going offline during the wait counts, and a failed later
        // start clears initialized again.
        const bool offline = ads::AdSettings::Offline();
        Start().initialized = !offline;
        if (onComplete)
            onComplete({!offline, offline ? "the ad network cannot be reached" : "ready"});
    });
}

bool MobileAds::IsInitialized() { return Start().initialized; }

void MobileAds::Reset() {
    Start().initialized = false;
    // Answers still to come are tied to the old token.
    Start().alive = std::make_shared<int>(0);
}

}  // namespace vantage::mainads
