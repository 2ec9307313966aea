#pragma once
// The second network's banner: loaded by the orchestrator's secondNetworkInit, shown only by
// ShowSecondNetworkBanner, every event logged under "[OrinBanner]". Not retried after a failure.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/tarvex/TarvexAds.h"

namespace AdsEngine {

class SecondNetwork_Banner : public vantage::Component {
public:
    std::unique_ptr<vantage::tarvex::BannerAd> _bannerAd;
    /// Empty in a scene means the configured slot.
    std::string slotId;

    void LoadBanner();
    void ShowSecondNetworkBanner();

    void Awake() override;
};

}  // namespace AdsEngine
