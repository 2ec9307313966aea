#pragma once
// A banner of the main network: a size in density-independent pixels (dp) at a named screen
// position or a custom top-left position in dp. A new view is visible; once loaded it is drawn
// unless hidden.
#include <string>

#include "engine/services/ads/AdObject.h"
#include "engine/services/mainads/MainAds.h"

namespace vantage::mainads {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class AdSize {
public:
    /// A width that means "the whole screen width".
    static constexpr int FullWidth = -1;

    AdSize(int widthDp, int heightDp) : width_(widthDp), height_(heightDp) {}
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool operator==(const AdSize&) const = default;

    /// The standard banner, 320 × 50.
    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    static AdSize IABBanner() { return {468, 60}; }
    static AdSize Leaderboard() { return {728, 90}; }
    /// The screen's width, 50 high.
    static AdSize SmartBanner() { return {FullWidth, 50}; }
    /// An anchored adaptive banner `widthDp` wide: 15.625 % of the width high, within 50..90.
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int widthDp);

    /// Pixel size on the current screen.
    float WidthPixels() const;
    float HeightPixels() const;

private:
    int width_;
    int height_;
};

class BannerView : public ads::BannerAdBase {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    /// `xDp`, `yDp`: the top-left corner from the screen's top-left corner.
    BannerView(std::string adUnitId, AdSize size, int xDp, int yDp);
    ~BannerView() override;

    void LoadAd(const AdRequest& request);
    void Show() { visible_ = true; }
    void Hide() { visible_ = false; }
    void Destroy() { MarkDestroyed(); }
    void SetPosition(AdPosition position);
    void SetPosition(int xDp, int yDp);

    const AdSize& Size() const { return size_; }
    bool HasCustomPosition() const { return custom_; }
    AdPosition Position() const { return position_; }
    int CustomX() const { return x_; }
    int CustomY() const { return y_; }
    const AdRequest& LastRequest() const { return request_; }
    ads::AdRect ScreenRect() const override;

    AdEvent<EventArgs> OnBannerAdLoaded;
    AdEvent<AdFailedToLoadEventArgs> OnBannerAdLoadFailed;

private:
    void LoadSucceeded() override { OnBannerAdLoaded.Raise(Alive(), {}); }
    void LoadFailed(const ads::LoadFailure& f) override {
        OnBannerAdLoadFailed.Raise(Alive(), {AdError(f.code, f.message)});
    }
    AdSize size_;
    AdPosition position_ = AdPosition::Top;
    bool custom_ = false;
    int x_ = 0, y_ = 0;
    AdRequest request_;
};

}  // namespace vantage::mainads
