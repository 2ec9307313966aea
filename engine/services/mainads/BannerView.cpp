/*
 * Loads the main network's banners and works out where they lie. LoadAd keeps the request and
 * hands StartLoad the problem LoadProblem found, if there is one. ScreenRect computes the
 * rectangle anew on each call, so it follows a resized screen or a SetPosition without a further
 * step.
 */
#include "engine/services/mainads/BannerView.h"

#include <algorithm>
#include <cmath>

#include "engine/services/mainads/LoadCheck.h"

namespace vantage::mainads {

using ads::AdRect;
using ads::AdScreen;

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int widthDp) {
    // Rounds first, then clamps: 400 dp gives 62.5, so 63; 728 dp gives 113.75, cut to 90.
    const int height = std::clamp(int(std::lround(widthDp * 0.15625)), 50, 90);
    return {widthDp, height};
}

float AdSize::WidthPixels() const {
    // FullWidth is -1 and must not be scaled; the screen's width is already in pixels.
    return width_ == FullWidth ? AdScreen::Get().Width() : width_ * AdScreen::DensityScale();
}

float AdSize::HeightPixels() const { return height_ * AdScreen::DensityScale(); }

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : BannerAdBase("main", ads::AdFormat::Banner, std::move(adUnitId)), size_(size), position_(position) {}

BannerView::BannerView(std::string adUnitId, AdSize size, int xDp, int yDp)
    : BannerAdBase("main", ads::AdFormat::Banner, std::move(adUnitId)), size_(size), custom_(true), x_(xDp), y_(yDp) {}

BannerView::~BannerView() { Destroy(); }

void BannerView::LoadAd(const AdRequest& request) {
    request_ = request;
    StartLoad(LoadProblem(unitId_));
}

void BannerView::SetPosition(AdPosition position) {
    position_ = position;
    // Otherwise ScreenRect would go on using the old x_ and y_.
    custom_ = false;
}

void BannerView::SetPosition(int xDp, int yDp) {
    x_ = xDp;
    y_ = yDp;
    custom_ = true;
}

AdRect BannerView::ScreenRect() const {
    const AdScreen& screen = AdScreen::Get();
    const float w = size_.WidthPixels(), h = size_.HeightPixels();
    const float W = screen.Width(), H = screen.Height();
    if (custom_) {
        const float s = AdScreen::DensityScale();
        return {x_ * s, y_ * s, w, h};
    }
    // A banner 640 pixels wide on a screen of 1280 gets left 0, middle 320 and right 640.
    const float left = 0, middle = (W - w) / 2, right = W - w;
    const float top = 0, centre = (H - h) / 2, bottom = H - h;
    switch (position_) {
        case AdPosition::Top: return {middle, top, w, h};
        case AdPosition::Bottom: return {middle, bottom, w, h};
        case AdPosition::TopLeft: return {left, top, w, h};
        case AdPosition::TopRight: return {right, top, w, h};
        case AdPosition::BottomLeft: return {left, bottom, w, h};
        case AdPosition::BottomRight: return {right, bottom, w, h};
        case AdPosition::Center: return {middle, centre, w, h};
    }
    return {middle, top, w, h};
}

}  // namespace vantage::mainads
