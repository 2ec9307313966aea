/*
 * Gives the second network's banners and full-screen ads their loading, placing and events. Loads
 * pass through LoadFailureFor into StartLoad. A banner's show, click and dismiss events are queued
 * with Later, so they follow the call that caused them. A rewarded ad has two outcomes, settled by
 * earned_: the timer set in Show grants the reward, or Closing reports that it failed.
 */
#include "engine/services/tarvex/TarvexAds.h"

#include <algorithm>

#include "engine/services/Config.h"
#include "engine/services/ads/AdSettings.h"

namespace vantage::tarvex {

using ads::AdFormat;
using ads::AdRect;
using ads::AdScreen;

std::optional<ads::LoadFailure> LoadFailureFor(const std::string& slotId) {
    AdError e;
    if (!Tarvex::LoadProblem(slotId, e)) return std::nullopt;
    return ads::LoadFailure{e.code, e.message};
}

// ---- banner ---------------------------------------------------------------------------------

BannerAd::BannerAd(std::string slotId) : BannerAdBase("tarvex", AdFormat::Banner, std::move(slotId)) {
    visible_ = false;
}

BannerAd::~BannerAd() { Destroy(); }

void BannerAd::Load(const BannerRequest& request) {
    request_ = request;
    // Lets the new load raise OnAdShowed again.
    announced_ = false;
    StartLoad(LoadFailureFor(unitId_));
}

void BannerAd::Show() {
    visible_ = true;
    // Show and the load may finish in either order; whichever comes second announces the showing,
    // here or in LoadSucceeded.
    if (IsLoaded()) AnnounceShowing();
}

void BannerAd::LoadSucceeded() {
    OnAdLoaded.Raise(Alive(), {});
    if (visible_) AnnounceShowing();
}

void BannerAd::AnnounceShowing() {
    if (announced_) return;
    announced_ = true;
    Later(0, [this] { OnAdShowed.Raise(Alive(), {}); });
}

void BannerAd::PressClose() {
    if (!OnScreen()) return;
    visible_ = false;
    // Without this, a Show after the dismissal would raise no OnAdShowed.
    announced_ = false;
    Later(0, [this] { OnAdDismissed.Raise(Alive(), {}); });
}

void BannerAd::PressBody() {
    if (OnScreen()) Later(0, [this] { OnAdClicked.Raise(Alive(), {}); });
}

AdRect BannerAd::ScreenRect() const {
    const AdScreen& screen = AdScreen::Get();
    const float s = AdScreen::DensityScale();
    // At a scale of 2, a 320 × 50 request becomes 640 × 100 pixels; on a 1280 × 720 screen that
    // gives x 320 and, at the bottom, y 620.
    const float w = request_.width * s, h = request_.height * s;
    const float x = (screen.Width() - w) / 2;
    switch (request_.position) {
        case BannerPosition::Top: return {x, 0, w, h};
        case BannerPosition::Middle: return {x, (screen.Height() - h) / 2, w, h};
        case BannerPosition::Bottom: return {x, screen.Height() - h, w, h};
    }
    return {x, 0, w, h};
}

// ---- full screen ----------------------------------------------------------------------------

FullScreenTarvexAd::FullScreenTarvexAd(AdFormat format, std::string slotId)
    : FullScreenAd("tarvex", format, std::move(slotId)) {}

void FullScreenTarvexAd::Load() { StartLoad(LoadFailureFor(unitId_)); }

// ---- interstitial ---------------------------------------------------------------------------

InterstitialAd::InterstitialAd(std::string slotId) : FullScreenTarvexAd(AdFormat::Interstitial, std::move(slotId)) {}

InterstitialAd::~InterstitialAd() { Destroy(); }

// ---- rewarded -------------------------------------------------------------------------------

RewardedAd::RewardedAd(std::string slotId) : FullScreenTarvexAd(AdFormat::Rewarded, std::move(slotId)) {}

RewardedAd::~RewardedAd() { Destroy(); }

void RewardedAd::Show() {
    // A refused show must return before the reset below, or it would disturb the reward state of
    // an ad already showing.
    if (!StartShow()) return;
    earned_ = false;
    rewardSeconds_ = ads::AdSettings::RewardSeconds();
    Later(rewardSeconds_, [this] {
        // The ad may have closed, or its outcome been settled, while the timer ran.
        if (!IsShowing() || earned_) return;
        earned_ = true;
        OnUserEarnedReward.Raise(Alive(), {Config::GetInt("ads.secondNetwork.rewardAmount", 1),
                                           Config::GetString("ads.secondNetwork.rewardName", "coins")});
    });
}

void RewardedAd::Closing() {
    // After the reward was granted, closing raises no failure.
    if (earned_) return;
    earned_ = true;  // no reward after the close
    Later(0, [this] {
        OnUserEarnedRewardFailed.Raise(Alive(), {kRewardNotEarned, "the ad was closed before the reward was earned"});
    });
}

ads::AdView RewardedAd::View() const {
    ads::AdView v = FullScreenAd::View();
    // Counts down in real time and stops at 0: with 5 seconds to watch and 2 gone, 3 are left.
    // Once earned_ is set, the base view's value stands.
    if (!earned_) v.rewardSecondsLeft = float(std::max(0.0, rewardSeconds_ - (ads::RealNow() - ShownAt())));
    return v;
}

}  // namespace vantage::tarvex
