// The container's geometry from the widget layout.
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/ads/LargeBanner.h"

namespace AdsEngine {

std::optional<RectGeometry> ContainerGeometry(vantage::GameObject& object, float screenHeight) {
    vantage::UiRect* rect = object.GetComponent<vantage::UiRect>();
    if (!rect) return std::nullopt;
    if (vantage::UiSystem* ui = vantage::UiSystem::Find()) ui->Layout();
    // The layout already gives screen pixels (scale included); restate them as a pivot in a
    // y-up pixel canvas so the conversion works on them like on any rectangle.
    const vantage::ScreenRect& s = rect->ScreenRectangle();
    RectGeometry g;
    g.size = {s.width, s.height};
    g.worldScale = {1, 1};
    g.pivot = rect->pivot;
    g.worldPosition = {s.x + s.width * rect->pivot.x, screenHeight - (s.y + s.height * (1.0f - rect->pivot.y))};
    return g;
}

}  // namespace AdsEngine
