#pragma once
// The second network's rewarded ad, every event logged under "[OrinRewarded]". It loads by
// itself (1 second after creation, then every 3 seconds of game time, while none is held); a
// reward runs the action the last Show handed over.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/tarvex/TarvexAds.h"

namespace AdsEngine {

class Rewarded_SecondNetwork : public vantage::Component {
public:
    std::unique_ptr<vantage::tarvex::RewardedAd> rewardedAd;
    /// Empty in a scene means the configured slot.
    std::string slotId;
    std::function<void()> secondNetworkGift;

    /// Creates and loads a rewarded ad unless one is held (a failed one is still held).
    void LoadAd();
    /// Keeps `act` for the next reward, then shows the held ad if there is one.
    void Show(std::function<void()> act);

    void Awake() override;
};

}  // namespace AdsEngine
