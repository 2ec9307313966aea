#pragma once
// The machinery both ad libraries share: an ad object for one unit (slot) identifier that loads
// asynchronously after the configured latency and then is either loaded or failed; full-screen
// ads that take the screen with a close control; banners at a rectangle. The network classes
// derive from these and turn the hooks into their own events.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/ads/AdScreen.h"

namespace vantage::ads {

struct LoadFailure {
    int code = 0;
    std::string message;
};

enum class LoadState { Idle, Loading, Loaded, Failed };

class AdObject : public Placement {
public:
    AdObject(const AdObject&) = delete;
    AdObject& operator=(const AdObject&) = delete;
    ~AdObject() override;

    const std::string& UnitId() const { return unitId_; }
    LoadState State() const { return loadState_; }
    /// Loaded, not yet shown (full-screen ads show once) and not destroyed.
    bool IsLoaded() const { return loadState_ == LoadState::Loaded && !used_ && !destroyed_; }
    bool IsDestroyed() const { return destroyed_; }
    uint64_t Id() const { return id_; }

protected:
    AdObject(std::string network, AdFormat format, std::string unitId);

    /// Starts a load that ends after the latency: failed with `failure` when it is set, else
    /// loaded. A new load replaces one still under way. Nothing happens once destroyed.
    void StartLoad(std::optional<LoadFailure> failure);
    virtual void LoadSucceeded() = 0;
    virtual void LoadFailed(const LoadFailure& failure) = 0;

    /// Runs `fn` on the main thread after `seconds` of real time, unless destroyed first.
    void Later(double seconds, std::function<void()> fn);
    std::weak_ptr<void> Alive() const { return alive_; }
    /// Takes it off screen and stops every event still to come.
    void MarkDestroyed();
    AdView BaseView() const;

    std::string network_;
    AdFormat format_;
    std::string unitId_;
    uint64_t id_;
    LoadState loadState_ = LoadState::Idle;
    bool used_ = false;
    bool destroyed_ = false;
    Creative creative_;

private:
    std::shared_ptr<int> alive_;
    int loadGeneration_ = 0;
};

/// An interstitial or rewarded ad: shown over the whole screen until its close control.
class FullScreenAd : public AdObject {
public:
    bool IsShowing() const { return showing_; }
    bool OnScreen() const override { return showing_ && !destroyed_; }
    AdView View() const override;
    void PressClose() override;
    void PressBody() override;

protected:
    using AdObject::AdObject;
    ~FullScreenAd() override;
    /// Puts the loaded ad on screen; false when it is not loaded, was shown already, or another
    /// ad holds the screen. Opened() follows on the next frame.
    bool StartShow();
    /// Ends the showing (as the close control does); Closed() follows on the next frame.
    void EndShow();
    virtual void Opened() = 0;
    virtual void Closed() = 0;
    virtual void Clicked() {}
    /// Called when the close control is pressed, before the ad leaves the screen.
    virtual void Closing() {}
    double ShownAt() const { return shownAt_; }

private:
    bool showing_ = false;
    double shownAt_ = 0;
};

/// A banner: on screen while loaded and not hidden, at the rectangle its network computes.
class BannerAdBase : public AdObject {
public:
    bool OnScreen() const override { return IsLoaded() && visible_; }
    AdView View() const override;
    /// Whether it would be drawn once loaded.
    bool IsVisible() const { return visible_; }
    /// Its rectangle in screen pixels.
    virtual AdRect ScreenRect() const = 0;

protected:
    using AdObject::AdObject;
    virtual bool HasCloseControl() const { return false; }
    bool visible_ = true;
};

/// The real time of the current runtime's clock; 0 without one.
double RealNow();

}  // namespace vantage::ads
