#pragma once
// The second network's ad objects. Each loads for a slot identifier; its events are loaded,
// load failed (code, message), showed, clicked and dismissed; the rewarded ad adds user earned
// reward (amount, name) and user earned reward failed (code, message).
#include <optional>
#include <string>

#include "engine/services/ads/AdObject.h"
#include "engine/services/tarvex/Tarvex.h"

namespace vantage::tarvex {

/// The five events every Tarvex ad has.
struct AdEvents {
    AdEvent<EventArgs> OnAdLoaded;
    AdEvent<AdError> OnAdLoadFailed;
    AdEvent<EventArgs> OnAdShowed;
    AdEvent<EventArgs> OnAdClicked;
    AdEvent<EventArgs> OnAdDismissed;
};

std::optional<ads::LoadFailure> LoadFailureFor(const std::string& slotId);

enum class BannerPosition { Top, Middle, Bottom };

/// Size in density-independent pixels and where on the screen (horizontally centred).
struct BannerRequest {
    int width = 320;
    int height = 50;
    BannerPosition position = BannerPosition::Bottom;
};

/// Hidden until Show; once shown and loaded it is drawn, with a close control that dismisses it.
class BannerAd : public ads::BannerAdBase, public AdEvents {
public:
    explicit BannerAd(std::string slotId);
    ~BannerAd() override;

    void Load(const BannerRequest& request);
    void SetPosition(BannerPosition position) { request_.position = position; }
    BannerPosition Position() const { return request_.position; }
    void Show();
    void Destroy() { MarkDestroyed(); }
    ads::AdRect ScreenRect() const override;
    void PressClose() override;
    void PressBody() override;

private:
    bool HasCloseControl() const override { return true; }
    void LoadSucceeded() override;
    void LoadFailed(const ads::LoadFailure& f) override { OnAdLoadFailed.Raise(Alive(), {f.code, f.message}); }
    void AnnounceShowing();
    BannerRequest request_;
    bool announced_ = false;
};

/// What the interstitial and the rewarded ad share: loading for the slot, and the five events
/// raised as the ad loads, shows, is clicked and is dismissed.
class FullScreenTarvexAd : public ads::FullScreenAd, public AdEvents {
public:
    void Load();
    void Destroy() { MarkDestroyed(); }

protected:
    FullScreenTarvexAd(ads::AdFormat format, std::string slotId);

private:
    void LoadSucceeded() override { OnAdLoaded.Raise(Alive(), {}); }
    void LoadFailed(const ads::LoadFailure& f) override { OnAdLoadFailed.Raise(Alive(), {f.code, f.message}); }
    void Opened() override { OnAdShowed.Raise(Alive(), {}); }
    void Closed() override { OnAdDismissed.Raise(Alive(), {}); }
    void Clicked() override { OnAdClicked.Raise(Alive(), {}); }
};

class InterstitialAd : public FullScreenTarvexAd {
public:
    explicit InterstitialAd(std::string slotId);
    ~InterstitialAd() override;
    void Show() { StartShow(); }
};

/// Earns its reward after "ads.rewardSeconds" on screen; closed earlier, the reward fails.
class RewardedAd : public FullScreenTarvexAd {
public:
    explicit RewardedAd(std::string slotId);
    ~RewardedAd() override;
    void Show();
    ads::AdView View() const override;

    AdEvent<Reward> OnUserEarnedReward;
    AdEvent<AdError> OnUserEarnedRewardFailed;

private:
    void Closing() override;
    bool earned_ = false;
    double rewardSeconds_ = 0;
};

}  // namespace vantage::tarvex
