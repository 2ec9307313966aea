/*
 * Turns the on-screen frame of `container` into a banner of the same place and size. A request
 * reads the container's geometry, flips it to a top-left origin, converts pixels to
 * density-independent units and creates a hidden BannerView from the result. The corner is kept in
 * `x` and `y`, which Show uses later to put the banner back over the frame. Show and Hide do
 * nothing until a request has created the view.
 */
#include "game/ads/LargeBanner.h"

#include "engine/core/Log.h"
#include "engine/services/Platform.h"
#include "engine/services/ads/AdScreen.h"
#include "game/ads/AdUnits.h"

namespace AdsEngine {

using namespace vantage::mainads;

void LargeBanner::Awake() { FillFromConfig(bannerId, "ads.mainNetwork.bannerId"); }

void LargeBanner::Initialize() {
    Invoke("RequestBanner", [this] { RequestBanner(); }, 0.0f);
}

// At 320 dpi the divisor is 2, so a 300 pixel frame becomes a 150 unit banner.
float LargeBanner::convertPixelsToDp(float px) {
    // Display::Dpi never reports 0: a display that does reads as 160.
    return px / (vantage::Display::Dpi() / vantage::Display::kDefaultDpi);
}

// World y grows upwards and screen y downwards, so y is flipped and the pivot share is measured
// from the top. With a screen height of 1080, a pivot at (500, 200), a size of 300 by 100 and a
// centred pivot, y starts at 880 and the result is x 350, y 830.
Rect LargeBanner::RectTransformToScreenSpace(const RectGeometry& r, float screenHeight) {
    const vantage::Vec2 size{r.size.x * r.worldScale.x, r.size.y * r.worldScale.y};
    Rect out{r.worldPosition.x, screenHeight - r.worldPosition.y, size.x, size.y};
    sizee = size;
    out.x -= size.x * r.pivot.x;
    out.y -= size.y * (1.0f - r.pivot.y);
    return out;
}

void LargeBanner::RequestBanner() {
    vantage::GameObject* frame = container.Get();
    const float screenHeight = vantage::ads::AdScreen::Get().Height();
    std::optional<RectGeometry> geometry = frame ? ContainerGeometry(*frame, screenHeight) : std::nullopt;
    if (!geometry) {
        vantage::Log::Warningf("LargeBanner on \"{}\" has no container rectangle; no banner is requested",
                               gameObject().Path());
        return;
    }
    const Rect r = RectTransformToScreenSpace(*geometry, screenHeight);
    const int width = int(convertPixelsToDp(r.width));
    const int height = int(convertPixelsToDp(r.height));
    // The cast drops the fraction, so the corner and size are whole units.
    x = int(convertPixelsToDp(r.x));
    y = int(convertPixelsToDp(r.y));
    vantage::Log::Messagef("X: {} ,  Y: {}", x, y);

    // Assigning a new view destroys the one from an earlier request.
    bannerView = std::make_unique<BannerView>(BannerUnit(bannerId), AdSize(width, height), x, y);
    const AdRequest request = AdRequest::Builder().Build();
    bannerView->OnBannerAdLoaded.Subscribe([this](const EventArgs& a) { OnAdLoaded(a); });
    bannerView->OnBannerAdLoadFailed.Subscribe([this](const AdFailedToLoadEventArgs& a) { OnAdFailedToLoad(a); });
    bannerView->LoadAd(request);
    bannerView->Hide();
}

void LargeBanner::Show(const std::string& position) {
    if (!bannerView) return;
    if (position == "bottomLeft") {
        bannerView->SetPosition(AdPosition::BottomLeft);
        bannerView->Show();
    } else if (position == "retain") {
        bannerView->SetPosition(x, y);
        bannerView->Show();
    } else {
        bannerView->Hide();
    }
}

void LargeBanner::Hide() {
    if (!bannerView) return;
    bannerView->Hide();
    if (vantage::GameObject* c = canvas.Get()) c->SetActive(false);
}

void LargeBanner::OnAdLoaded(const EventArgs&) {}
void LargeBanner::OnAdFailedToLoad(const AdFailedToLoadEventArgs&) {}

}  // namespace AdsEngine
