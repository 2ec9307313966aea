/*
 * Holds at most one interstitial and treats an empty pointer as the sign that a new one is needed.
 * Initialize makes the first request and starts the repeating check. A failure or a close releases
 * the object, and the next check finds the pointer empty and requests again, so a failed load is
 * retried at the pace of the check and not at once.
 */
#include "game/ads/Interstitial.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/ads/AdUnits.h"

namespace AdsEngine {

using namespace vantage::mainads;

namespace {
constexpr float kFirstCheckSeconds = 5.0f;
constexpr int kMinFetchFrequency = 1, kMaxFetchFrequency = 10;
}  // namespace

void Interstitial::Awake() { FillFromConfig(interstitialId, "ads.mainNetwork.interstitialId"); }

void Interstitial::Initialize() {
    RequestInterstitial();
    // A scene value of 0 gives a period of 1 second and 30 gives 10; the field itself keeps its
    // value.
    const int period = std::clamp(fetchFrequency, kMinFetchFrequency, kMaxFetchFrequency);
    if (period != fetchFrequency)
        vantage::Log::Warningf("fetchFrequency {} is outside 1..10; {} is used", fetchFrequency, period);
    InvokeRepeating("CheckInterstitial", [this] { CheckInterstitial(); }, kFirstCheckSeconds, float(period));
}

bool Interstitial::IsReady() const { return interstitial && interstitial->IsLoaded(); }

void Interstitial::Show() {
    if (interstitial) interstitial->Show();
}

void Interstitial::CheckInterstitial() {
    // Tests whether an ad is held, not whether it is loaded, so a request still under way or an ad
    // on screen is not replaced.
    if (StoreGatePasses() && !interstitial) RequestInterstitial();
}

void Interstitial::RequestInterstitial() {
    if (!StoreGatePasses()) return;
    // A held object is replaced; the library releases it.
    interstitial = std::make_unique<InterstitialAd>(InterstitialUnit(interstitialId));
    interstitial->LoadAd(AdRequest::Builder().Build());
    // The returned ids are kept because ReleaseInterstitial needs them to unsubscribe.
    subscriptions_.loaded = interstitial->OnAdLoaded.Subscribe([this](const EventArgs& a) { HandleOnAdLoaded(a); });
    subscriptions_.failed =
        interstitial->OnAdFailedToLoad.Subscribe([this](const AdFailedToLoadEventArgs& a) { HandleOnAdFailedToLoad(a); });
    subscriptions_.opening = interstitial->OnAdOpening.Subscribe([this](const EventArgs& a) { HandleOnAdOpening(a); });
    subscriptions_.closed = interstitial->OnAdClosed.Subscribe([this](const EventArgs& a) { HandleOnAdClosed(a); });
}

void Interstitial::ReleaseInterstitial() {
    // Makes a repeated release harmless. The handlers are removed before Destroy, so nothing it
    // raises can come back into this component.
    if (!interstitial) return;
    interstitial->OnAdLoaded.Unsubscribe(subscriptions_.loaded);
    interstitial->OnAdFailedToLoad.Unsubscribe(subscriptions_.failed);
    interstitial->OnAdOpening.Unsubscribe(subscriptions_.opening);
    interstitial->OnAdClosed.Unsubscribe(subscriptions_.closed);
    interstitial->Destroy();
    interstitial.reset();
}

void Interstitial::HandleOnAdLoaded(const EventArgs&) {}

void Interstitial::HandleOnAdFailedToLoad(const AdFailedToLoadEventArgs& args) {
    vantage::Log::Error("HandleFailedToReceiveAd event received with message: " + args.LoadAdError.GetMessage());
    ReleaseInterstitial();
}

void Interstitial::HandleOnAdOpening(const EventArgs&) {}

void Interstitial::HandleOnAdClosed(const EventArgs&) { ReleaseInterstitial(); }

void Interstitial::OnDestroy() {
    // The repeating check captures this component, so it is stopped before the ad is destroyed and
    // cannot request another one afterwards.
    CancelInvoke();
    if (interstitial) interstitial->Destroy();
    interstitial.reset();
}

}  // namespace AdsEngine
