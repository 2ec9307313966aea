#pragma once
// A main-network banner sized and placed to cover a frame of the user interface (`container`).
// No start-up step initialises it.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/services/mainads/BannerView.h"

namespace AdsEngine {

/// A screen rectangle (x, y from the top-left corner, width, height), pixels.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};

/// Where a user-interface rectangle lies, in the units of a canvas whose world units are screen
/// pixels with y upwards: its own size, its world scale, the world position of its pivot, and
/// the pivot within the rectangle (0..1, y up).
struct RectGeometry {
    vantage::Vec2 size{0, 0};
    vantage::Vec2 worldScale{1, 1};
    vantage::Vec2 worldPosition{0, 0};
    vantage::Vec2 pivot{0.5f, 0.5f};
};

/// The geometry of the user-interface rectangle on `object`, laid out for a screen
/// `screenHeight` pixels high; nullopt when it has none.
std::optional<RectGeometry> ContainerGeometry(vantage::GameObject& object, float screenHeight);

class LargeBanner : public vantage::Component {
public:
    /// The container's size on screen from the last conversion, pixels.
    vantage::Vec2 sizee{0, 0};
    /// The release ad unit; empty in a scene means the configured one (the small banner's).
    std::string bannerId;
    /// The frame the banner covers (an object with a user-interface rectangle).
    vantage::ObjectHandle container;
    /// Hidden together with the banner.
    vantage::ObjectHandle canvas;
    std::unique_ptr<vantage::mainads::BannerView> bannerView;
    /// The banner's top-left corner from the last request, density-independent pixels.
    int x = 0, y = 0;

    /// Requests a banner on the next pass of the timers.
    void Initialize();
    /// "bottomLeft" (bottom-left corner) or "retain" (at x, y); anything else hides it.
    void Show(const std::string& position);
    /// Hides the banner and `canvas`.
    void Hide();

    /// px / (screen dpi / 160); a density reported as 0 counts as 160.
    static float convertPixelsToDp(float px);
    /// The container's top-left corner and size in screen pixels; also stores the size in
    /// `sizee`.
    Rect RectTransformToScreenSpace(const RectGeometry& rectangle, float screenHeight);

    void OnAdLoaded(const vantage::mainads::EventArgs& args);
    void OnAdFailedToLoad(const vantage::mainads::AdFailedToLoadEventArgs& args);

    void Awake() override;

private:
    void RequestBanner();
};

}  // namespace AdsEngine
