#pragma once
// A full-screen ad of the main network for one ad unit: load it with a request, show it once
// loaded; it stays on screen until its close control is pressed.
#include <string>

#include "engine/services/ads/AdObject.h"
#include "engine/services/mainads/MainAds.h"

namespace vantage::mainads {

class InterstitialAd : public ads::FullScreenAd {
public:
    explicit InterstitialAd(std::string adUnitId);
    ~InterstitialAd() override;

    void LoadAd(const AdRequest& request);
    /// Shows it if it is loaded and the screen is free; otherwise nothing happens.
    void Show();
    /// Takes it off screen for good; no event follows.
    void Destroy();
    const AdRequest& LastRequest() const { return request_; }

    AdEvent<EventArgs> OnAdLoaded;
    AdEvent<AdFailedToLoadEventArgs> OnAdFailedToLoad;
    AdEvent<EventArgs> OnAdOpening;
    AdEvent<EventArgs> OnAdClosed;

private:
    void LoadSucceeded() override { OnAdLoaded.Raise(Alive(), {}); }
    void LoadFailed(const ads::LoadFailure& f) override {
        OnAdFailedToLoad.Raise(Alive(), {AdError(f.code, f.message)});
    }
    void Opened() override { OnAdOpening.Raise(Alive(), {}); }
    void Closed() override { OnAdClosed.Raise(Alive(), {}); }
    AdRequest request_;
};

}  // namespace vantage::mainads
