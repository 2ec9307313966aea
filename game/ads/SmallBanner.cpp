/*
 * Creates the banner hidden after a delay and leaves its visibility to Show and Hide, which do
 * nothing while no view exists. Initialize takes a copy of the consent flag, and the delayed
 * request sends that copy to the network.
 */
#include "game/ads/SmallBanner.h"

#include "game/ads/AdUnits.h"
#include "game/ads/AdsPrefs.h"

namespace AdsEngine {

using namespace vantage::mainads;

namespace {
constexpr float kRequestDelaySeconds = 2.0f;
}

void SmallBanner::Awake() { FillFromConfig(bannerId, "ads.mainNetwork.bannerId"); }

void SmallBanner::Initialize() {
    // A change of the setting after this line reaches the network only through another Initialize.
    nonPersonalizedAds = prefs::GetString("NonPersonalizedAds", "0");
    Invoke("RequestBanner", [this] { RequestBanner(); }, kRequestDelaySeconds);
}

void SmallBanner::RequestBanner() {
    // When the gate refuses, nothing is created and a view from an earlier request stays in place.
    if (!StoreGatePasses()) return;
    // The centre is just the starting position: a "retain" that comes before the other words shows
    // the banner there.
    bannerView = std::make_unique<BannerView>(BannerUnit(bannerId), AdSize::Banner(), AdPosition::Center);
    const AdRequest request = AdRequest::Builder().AddExtra("npa", nonPersonalizedAds).Build();
    bannerView->OnBannerAdLoaded.Subscribe([this](const EventArgs& a) { OnAdLoaded(a); });
    bannerView->OnBannerAdLoadFailed.Subscribe([this](const AdFailedToLoadEventArgs& a) { OnAdFailedToLoad(a); });
    bannerView->LoadAd(request);
    bannerView->Hide();  // never visible before a Show with a position word
}

void SmallBanner::Show(const std::string& position) {
    if (!bannerView) return;
    if (position == "center") {
        bannerView->SetPosition(AdPosition::Top);
        bannerView->Show();
    } else if (position == "topRight") {
        bannerView->SetPosition(AdPosition::TopRight);
        bannerView->Show();
    } else if (position == "retain") {
        // No position is set, so the banner appears where it was last placed.
        bannerView->Show();
    } else {
        bannerView->Hide();
    }
}

void SmallBanner::Hide() {
    if (bannerView) bannerView->Hide();
}

void SmallBanner::OnAdLoaded(const EventArgs&) {}
void SmallBanner::OnAdFailedToLoad(const AdFailedToLoadEventArgs&) {}

}  // namespace AdsEngine
