/*
 * Holds one interstitial at a time and limits how soon a failed load is repeated. LoadAd stamps
 * the time and replaces the held ad; a failure either loads again at once or waits out the rest of
 * the minimum gap. Dismissal only empties the holder, so the next load comes from a later call.
 */
#include "game/ads/SecondNetwork_Interstitial.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/ads/AdUnits.h"

namespace AdsEngine {

using vantage::Log;
using namespace vantage::tarvex;

void SecondNetwork_Interstitial::Awake() { FillFromConfig(slotId, "ads.secondNetwork.interstitialSlotId"); }

void SecondNetwork_Interstitial::LoadAd() {
    lastLoadAt_ = vantage::Time::RealTimeSinceStart();
    _interstitialAd = std::make_unique<InterstitialAd>(slotId);
    _interstitialAd->OnAdLoaded.Subscribe([](const EventArgs&) { Log::Message("[OrinInterstitial]-[Load]:success"); });
    _interstitialAd->OnAdLoadFailed.Subscribe([this](const AdError& e) {
        ReloadAfterFailure();
        Log::Messagef("[OrinInterstitial]-[Load]:failed, code ={}, error message = {}", e.code, e.message);
    });
    _interstitialAd->OnAdShowed.Subscribe([](const EventArgs&) { Log::Message("[OrinInterstitial]-[interaction]:show"); });
    _interstitialAd->OnAdClicked.Subscribe([](const EventArgs&) { Log::Message("[OrinInterstitial]-[interaction]:click"); });
    _interstitialAd->OnAdDismissed.Subscribe([this](const EventArgs&) {
        Log::Message("[OrinInterstitial]-[interaction]:dismiss");
        if (_interstitialAd) _interstitialAd->Destroy();
        _interstitialAd.reset();
    });
    _interstitialAd->Load();
}

void SecondNetwork_Interstitial::ReloadAfterFailure() {
    // The rest of the gap since the last load began: a load started at 10.0 that fails at 10.3
    // waits 0.7 seconds, and one that fails at 12.0 reloads at once.
    const double wait = kMinSecondsBetweenLoads - (vantage::Time::RealTimeSinceStart() - lastLoadAt_);
    if (wait <= 0) {
        LoadAd();
        return;
    }
    // One pending reload is enough; a second would start an extra load.
    if (reload_.IsRunning()) return;
    // The values are passed as parameters because a coroutine copies those into its frame.
    // Captures would live in the temporary lambda and be gone when the wait ends.
    reload_ = StartRoutine([](SecondNetwork_Interstitial* self, float seconds) -> vantage::Routine {
        co_await vantage::WaitRealSeconds{seconds};
        self->LoadAd();
    }(this, float(wait)));
}

// With no ad held, this call shows nothing; the ad it loads waits for another call.
void SecondNetwork_Interstitial::ShowSecondNetworkInterstitalAd() {
    if (_interstitialAd)
        _interstitialAd->Show();
    else
        LoadAd();
}

}  // namespace AdsEngine
