#pragma once
// The second network's interstitial, every event logged under "[OrinInterstitial]". A failed
// load is followed by the next one; loads never fail within the call, and at most one load is
// started per second of real time.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/tarvex/TarvexAds.h"

namespace AdsEngine {

class SecondNetwork_Interstitial : public vantage::Component {
public:
    /// The shortest real time between two loads, so failures that come fast cannot spin.
    static constexpr double kMinSecondsBetweenLoads = 1.0;

    std::unique_ptr<vantage::tarvex::InterstitialAd> _interstitialAd;
    /// Empty in a scene means the configured slot.
    std::string slotId;

    void LoadAd();
    /// True as soon as a load has started, loaded or not.
    bool isSecondNetworkAdAvailable() const { return _interstitialAd != nullptr; }
    /// Shows the held interstitial, or starts a load when there is none.
    void ShowSecondNetworkInterstitalAd();

    void Awake() override;

private:
    void ReloadAfterFailure();
    double lastLoadAt_ = -1e9;
    vantage::RoutineHandle reload_;
};

}  // namespace AdsEngine
