#pragma once
// Draws what the ad libraries have on screen with the game's widgets: banners at their
// rectangles, and the full-screen ad as a dimmed screen with the promotion and a close "X".
// The widgets press the ads through the libraries' own calls (AdScreen::PressAd, PressClose),
// the same a script uses. One per game, on an object that survives scene loads, above every
// other canvas.
#include <cstdint>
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
    void LateUpdate() override;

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

    vantage::ObjectHandle banners_;
    vantage::ObjectHandle fullScreen_;
    std::map<uint64_t, Shown> shown_;
};

}  // namespace AdsEngine
