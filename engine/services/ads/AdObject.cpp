/*
 * Drives an ad through loading, showing and closing, and keeps it registered with the shared
 * AdScreen from construction until it is destroyed. State changes happen at once, while the hooks
 * that report loading, opening, closing and clicks go through Later and arrive on a later frame.
 * The delayed callbacks hold a raw this, guarded by a weak reference to alive_.
 */
#include "engine/services/ads/AdObject.h"

#include "engine/core/Runtime.h"
#include "engine/services/ads/AdDelivery.h"
#include "engine/services/ads/AdSettings.h"

namespace vantage::ads {

double RealNow() {
    Runtime* r = Runtime::Current();
    return r ? r->GetClock().unscaledTime : 0.0;
}

AdObject::AdObject(std::string network, AdFormat format, std::string unitId)
    : network_(std::move(network)),
      format_(format),
      unitId_(std::move(unitId)),
      id_(AdScreen::Get().NextId()),
      alive_(std::make_shared<int>(0)) {
    AdScreen::Get().Add(this);
}

AdObject::~AdObject() { AdScreen::Get().Remove(this); }

void AdObject::StartLoad(std::optional<LoadFailure> failure) {
    if (destroyed_) return;
    loadState_ = LoadState::Loading;
    used_ = false;
    const int generation = ++loadGeneration_;
    Later(AdSettings::LatencySeconds(), [this, generation, failure] {
        // Two loads started in quick succession carry generations 1 and 2; when the first delivery
        // arrives the counter is already 2, so it changes nothing.
        if (generation != loadGeneration_) return;  // a newer load took over
        if (failure) {
            loadState_ = LoadState::Failed;
            LoadFailed(*failure);
        } else {
            loadState_ = LoadState::Loaded;
            creative_ = AdScreen::Get().MakeCreative(format_, id_);
            LoadSucceeded();
        }
    });
}

void AdObject::Later(double seconds, std::function<void()> fn) {
    if (destroyed_) return;
    DeliverAfter(seconds, alive_, std::move(fn));
}

void AdObject::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    // Dropping the one owning reference expires the weak copies held by queued deliveries, so they
    // end without calling into this object.
    alive_.reset();
    AdScreen::Get().Remove(this);
}

AdView AdObject::BaseView() const {
    AdView v;
    v.id = id_;
    v.network = network_;
    v.format = format_;
    v.creative = creative_;
    v.testAd = unitId_.find("test") != std::string::npos;
    return v;
}

// ---- full-screen ads ------------------------------------------------------------------------

FullScreenAd::~FullScreenAd() { AdScreen::Get().ReleaseFullScreen(this); }

bool FullScreenAd::StartShow() {
    // The screen is claimed last, and a refused claim leaves used_ unset, so the loaded ad can be
    // shown later.
    if (!IsLoaded() || !AdScreen::Get().ClaimFullScreen(this)) return false;
    used_ = true;
    showing_ = true;
    shownAt_ = RealNow();
    Later(0, [this] { Opened(); });
    return true;
}

void FullScreenAd::EndShow() {
    // A second call finds showing_ already false, so one showing queues Closed() once.
    if (!showing_) return;
    showing_ = false;
    AdScreen::Get().ReleaseFullScreen(this);
    Later(0, [this] { Closed(); });
}

void FullScreenAd::PressClose() {
    if (!OnScreen()) return;
    Closing();
    EndShow();
}

void FullScreenAd::PressBody() {
    if (OnScreen()) Later(0, [this] { Clicked(); });
}

AdView FullScreenAd::View() const {
    AdView v = BaseView();
    const AdScreen& screen = AdScreen::Get();
    v.rect = {0, 0, screen.Width(), screen.Height()};
    const float s = AdScreen::DensityScale();
    const float size = 48 * s, margin = 16 * s;
    // With a width of 1080 and a scale of 2, size is 96 and margin 32, which puts the left edge at
    // 952.
    v.closeButton = {screen.Width() - margin - size, margin, size, size};
    return v;
}

// ---- banners --------------------------------------------------------------------------------

AdView BannerAdBase::View() const {
    AdView v = BaseView();
    v.rect = ScreenRect();
    if (HasCloseControl()) {
        // The square never exceeds the banner's height: at scale 3 a banner 50 pixels high gets
        // 50, not 60.
        const float size = std::min(v.rect.height, 20 * AdScreen::DensityScale());
        v.closeButton = {v.rect.x + v.rect.width - size, v.rect.y, size, size};
    }
    return v;
}

}  // namespace vantage::ads
