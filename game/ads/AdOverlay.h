#pragma once
// Draws what the ad libraries have on screen with the game's widgets: banners at their
// rectangles, and the full-screen ad as a dimmed screen with the promotion and a close "X".
// The widgets press the ads through the libraries' own calls (AdScreen::PressAd, PressClose),
// the same a script uses. One per game, on an object that survives scene loads, above every
// other canvas.
//
// A full-screen ad holds the game while it is up: scaled time stands still (the scale the game
// had, or set meanwhile, comes back when it closes), it is a modal panel (the cursor is free and
// the first-person controls are off), and Escape, Enter, Space or the pad's B close it as its
// "X" does, before anything else in the frame sees those keys.
#include <cstdint>
#include <SDL_events.h>

#include <map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/services/ads/AdScreen.h"

namespace vantage {
class Text;
class UiRect;
}  // namespace vantage

namespace AdsEngine {

class AdOverlay : public vantage::Component {
public:
    static constexpr int kSortOrder = 30000;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// The widget object that shows the ad `id`, or nullptr (tests, scripts).
    vantage::GameObject* ViewObject(uint64_t id) const;
    /// The close control of the ad `id`, or nullptr.
    vantage::GameObject* CloseControl(uint64_t id) const;

private:
    struct Shown {
        vantage::ObjectHandle panel;
        vantage::ObjectHandle close;
        vantage::Ref<vantage::UiRect> rect;
        vantage::Ref<vantage::Text> countdown;
    };
    void Sync();
    Shown Build(const vantage::ads::AdView& view);
    void Update(Shown& shown, const vantage::ads::AdView& view);
    void HoldTheGame(bool hold);
    /// A key or pad button that closes the full-screen ad, before the frame's Updates.
    void OnInputEvent(const SDL_Event& e);

    vantage::ObjectHandle banners_;
    vantage::ObjectHandle fullScreen_;
    std::map<uint64_t, Shown> shown_;
    bool holding_ = false;
    int inputListener_ = 0;
};

}  // namespace AdsEngine
