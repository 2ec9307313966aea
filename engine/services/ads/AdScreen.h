#pragma once
// What the ad libraries have on screen, and where: banners at their positions and at most one
// full-screen ad (interstitial or rewarded) with a close control. Rectangles are screen pixels,
// origin at the top-left corner, y downwards. The libraries keep this state; whoever draws
// (the game's ad presenter, a test) reads Views() each frame and presses the controls through
// CloseFullScreenAd() and PressAd(), the same calls a script makes.
//
// Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vantage::ads {

struct AdRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
    bool operator==(const AdRect&) const = default;
};

enum class AdFormat { Banner, Interstitial, Rewarded };

/// What an ad promotes.
struct Creative {
    std::string headline;
    std::string body;
    std::string callToAction;
};

/// One ad as it should be drawn now.
struct AdView {
    uint64_t id = 0;
    std::string network;
    AdFormat format = AdFormat::Banner;
    AdRect rect;
    /// The close control; empty when the ad has none.
    AdRect closeButton;
    bool testAd = false;
    Creative creative;
    /// Rewarded ads: real seconds still to watch before the reward; 0 otherwise.
    float rewardSecondsLeft = 0;
};

/// An ad object that can be on screen.
class Placement {
public:
    virtual ~Placement() = default;
    virtual bool OnScreen() const = 0;
    virtual AdView View() const = 0;
    virtual void PressClose() {}
    virtual void PressBody() {}
};

class AdScreen {
public:
    static AdScreen& Get();

    /// The drawing surface in pixels (the window's drawable size); 1280 × 720 until set.
    void SetSize(float widthPixels, float heightPixels);
    float Width() const { return width_; }
    float Height() const { return height_; }
    /// Pixels per density-independent pixel (screen dpi / 160).
    static float DensityScale();

    /// Every ad on screen, bottom to top: banners in the order they were created, then the
    /// full-screen ad.
    std::vector<AdView> Views() const;
    bool HasFullScreenAd() const { return fullScreen_ != nullptr; }
    /// Presses the close control of the full-screen ad; false when there is none.
    bool CloseFullScreenAd();
    /// Presses the close control of the ad `id` (banners with one too); false when not on screen.
    bool PressClose(uint64_t id);
    /// A tap on the ad `id`; false when it is not on screen.
    bool PressAd(uint64_t id);

    /// What the ads promote: the game registers its own cross-promotion here.
    using CreativeSource = std::function<Creative(AdFormat format, uint64_t serial)>;
    void SetCreativeSource(CreativeSource source) { creatives_ = std::move(source); }
    Creative MakeCreative(AdFormat format, uint64_t serial) const;

    // For the libraries.
    uint64_t NextId() { return ++lastId_; }
    void Add(Placement* placement);
    void Remove(Placement* placement);
    /// Takes the full-screen slot; false when another ad holds it.
    bool ClaimFullScreen(Placement* placement);
    void ReleaseFullScreen(Placement* placement);

private:
    Placement* Find(uint64_t id) const;
    std::vector<Placement*> placements_;
    Placement* fullScreen_ = nullptr;
    CreativeSource creatives_;
    float width_ = 1280, height_ = 720;
    uint64_t lastId_ = 0;
};

/// The full-screen ad's close control, as the player presses it.
inline bool CloseShownInterstitial() { return AdScreen::Get().CloseFullScreenAd(); }

}  // namespace vantage::ads
