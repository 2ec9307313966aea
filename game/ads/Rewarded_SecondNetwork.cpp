/*
 * Keeps at most one rewarded ad in `rewardedAd` and uses that pointer as the state of the
 * component. A repeating timer calls LoadAd, which returns at once while an ad is held. Dismissal
 * empties the pointer, so a later tick loads the replacement.
 */
#include "game/ads/Rewarded_SecondNetwork.h"

#include "engine/core/Log.h"
#include "game/ads/AdUnits.h"

namespace AdsEngine {

using vantage::Log;
using namespace vantage::tarvex;

namespace {
constexpr float kFirstLoadSeconds = 1.0f;
constexpr float kLoadPeriodSeconds = 3.0f;
}  // namespace

void Rewarded_SecondNetwork::Awake() {
    // The slot id has to be filled in before the timer's first LoadAd, which passes it to the ad.
    FillFromConfig(slotId, "ads.secondNetwork.rewardedSlotId");
    InvokeRepeating("LoadAd", [this] { LoadAd(); }, kFirstLoadSeconds, kLoadPeriodSeconds);
}

void Rewarded_SecondNetwork::LoadAd() {
    if (rewardedAd) return;
    rewardedAd = std::make_unique<RewardedAd>(slotId);
    rewardedAd->OnAdLoaded.Subscribe([](const EventArgs&) { Log::Message("[OrinRewarded]-[load]:successfully"); });
    rewardedAd->OnAdLoadFailed.Subscribe([](const AdError& e) {
        Log::Messagef("[OrinRewarded]-[load]:failed, code ={}, error message = {}", e.code, e.message);
    });
    // The load events are subscribed before this call so that its outcome cannot be missed; the
    // interaction events below matter only once Show has been called.
    rewardedAd->Load();
    rewardedAd->OnAdShowed.Subscribe([](const EventArgs&) { Log::Message("[OrinRewarded]-[interaction]:show"); });
    rewardedAd->OnAdClicked.Subscribe([](const EventArgs&) { Log::Message("[OrinRewarded]-[interaction]:click"); });
    rewardedAd->OnAdDismissed.Subscribe([this](const EventArgs&) {
        Log::Message("[OrinRewarded]-[interaction]:dismiss");
        // Without this the timer would find an ad still held and load no other.
        rewardedAd.reset();
    });
    rewardedAd->OnUserEarnedReward.Subscribe([this](const Reward& r) {
        // Show may have been given an empty function, which would throw if called. The action
        // stays stored after it runs, until the next Show replaces it.
        if (secondNetworkGift) secondNetworkGift();
        Log::Messagef("[OrinRewarded]-[interaction]:User earned reward, amount = {}, reward name ={}", r.amount, r.name);
    });
    rewardedAd->OnUserEarnedRewardFailed.Subscribe([](const AdError& e) {
        Log::Messagef("[OrinRewarded]-[interaction]:User earned reward failed, error code =  {}, message = {}", e.code,
                      e.message);
    });
}

void Rewarded_SecondNetwork::Show(std::function<void()> act) {
    // Stored before the ad is shown, so the reward event finds the action of this call.
    secondNetworkGift = std::move(act);
    if (rewardedAd) rewardedAd->Show();
}

}  // namespace AdsEngine
