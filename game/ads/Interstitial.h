#pragma once
// The main network's interstitial unit: keeps one interstitial requested. After a failure or a
// close the object is released, and a repeating readiness check requests the next one.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/mainads/InterstitialAd.h"

namespace AdsEngine {

class Interstitial : public vantage::Component {
public:
    /// The release ad unit; empty in a scene means the configured one.
    std::string interstitialId;
    /// Seconds between readiness checks, 1..10.
    int fetchFrequency = 2;
    /// The current interstitial; none before the first request, after a failure and after a close.
    std::unique_ptr<vantage::mainads::InterstitialAd> interstitial;

    /// Requests an interstitial and adds one more repeating readiness check (first after 5
    /// seconds of game time, then every `fetchFrequency`).
    void Initialize();
    bool IsReady() const;
    void Show();

    void HandleOnAdLoaded(const vantage::mainads::EventArgs& args);
    void HandleOnAdFailedToLoad(const vantage::mainads::AdFailedToLoadEventArgs& args);
    void HandleOnAdOpening(const vantage::mainads::EventArgs& args);
    void HandleOnAdClosed(const vantage::mainads::EventArgs& args);

    void Awake() override;
    void OnDestroy() override;

private:
    void CheckInterstitial();
    void RequestInterstitial();
    void ReleaseInterstitial();

    struct Subscriptions {
        int loaded = 0, failed = 0, opening = 0, closed = 0;
    } subscriptions_;
};

}  // namespace AdsEngine
