#pragma once
// The main network's standard banner, shown by the menus and the victory screen at a position
// word. A new banner is requested 2 seconds of game time after each Initialize and stays hidden
// until shown.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/mainads/BannerView.h"

namespace AdsEngine {

class SmallBanner : public vantage::Component {
public:
    /// The release ad unit; empty in a scene means the configured one.
    std::string bannerId;
    std::unique_ptr<vantage::mainads::BannerView> bannerView;
    /// "0" or "1", sent with every banner request as the extra "npa".
    std::string nonPersonalizedAds = "0";

    /// Reads the consent flag now and requests a banner 2 seconds later.
    void Initialize();
    /// Exact, case-sensitive: "center" (top edge, centred), "topRight", "retain" (where it
    /// is); anything else hides it.
    void Show(const std::string& position);
    void Hide();

    void OnAdLoaded(const vantage::mainads::EventArgs& args);
    void OnAdFailedToLoad(const vantage::mainads::AdFailedToLoadEventArgs& args);

    void Awake() override;

private:
    void RequestBanner();
};

}  // namespace AdsEngine
