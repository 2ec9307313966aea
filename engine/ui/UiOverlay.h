#pragma once
// Hooks the widgets into drawing: screen-space canvases are drawn over the 3D picture of a render
// system, world-space ones into the 3D picture of their camera, and the layout follows the size
// of the picture it draws (the window's drawable pixels, or the headless size). Create it after the render system so that it goes first: it frees the
// widgets' GL objects while the window still exists.
#include "engine/ui/UiSystem.h"

namespace vantage {

class RenderSystem;

class UiOverlay {
public:
    /// Widgets draw at `order` among the render system's overlays (lower first).
    UiOverlay(UiSystem& ui, RenderSystem& render, int order = 100);
    ~UiOverlay();
    UiOverlay(const UiOverlay&) = delete;
    UiOverlay& operator=(const UiOverlay&) = delete;

private:
    UiSystem& ui_;
    RenderSystem& render_;
    int overlayId_;
    int sceneLayerId_;
};

}  // namespace vantage
