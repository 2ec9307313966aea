/*
 * Holds one banner whose loading and showing are separate steps: LoadBanner creates it, attaches
 * the log handlers and starts the load, and ShowSecondNetworkBanner does nothing until that has
 * happened.
 */
#include "game/ads/SecondNetwork_Banner.h"

#include "engine/core/Log.h"
#include "game/ads/AdUnits.h"

namespace AdsEngine {

using vantage::Log;
using namespace vantage::tarvex;

void SecondNetwork_Banner::Awake() { FillFromConfig(slotId, "ads.secondNetwork.bannerSlotId"); }

void SecondNetwork_Banner::LoadBanner() {
    // A repeated call destroys the previous banner and starts over with a new one.
    _bannerAd = std::make_unique<BannerAd>(slotId);
    _bannerAd->OnAdLoaded.Subscribe([](const EventArgs&) { Log::Message("[OrinBanner]-[Load]:successfully"); });
    _bannerAd->OnAdLoadFailed.Subscribe([](const AdError& e) {
        Log::Messagef("[OrinBanner]-[Load]:failed, errorCode ={}, error message = {}", e.code, e.message);
    });
    _bannerAd->OnAdShowed.Subscribe([](const EventArgs&) { Log::Message("[OrinBanner]-[interaction]:show"); });
    _bannerAd->OnAdClicked.Subscribe([](const EventArgs&) { Log::Message("[OrinBanner]-[interaction]:click"); });
    _bannerAd->OnAdDismissed.Subscribe([](const EventArgs&) { Log::Message("[OrinBanner]-[interaction]:dismiss"); });
    _bannerAd->Load(BannerRequest{320, 50, BannerPosition::Bottom});
    // The load request names the bottom edge; this later call asks for the top, so the top is the
    // last position requested.
    _bannerAd->SetPosition(BannerPosition::Top);
}

void SecondNetwork_Banner::ShowSecondNetworkBanner() {
    if (_bannerAd) _bannerAd->Show();
}

}  // namespace AdsEngine
