#include "engine/ui/UiOverlay.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace vantage {

UiOverlay::UiOverlay(UiSystem& ui, RenderSystem& render, int order)
    : ui_(ui), render_(render), overlayId_(render.AddOverlay([&ui](int w, int h) { ui.Draw(w, h); }, order)) {
    ui_.SetScreenSizeSource([](int& w, int& h) {
        w = Screen::Width();
        h = Screen::Height();
    });
}

UiOverlay::~UiOverlay() {
    render_.RemoveOverlay(overlayId_);
    ui_.SetScreenSizeSource({});
    // The GL objects belong to the window's context, which still exists while the render
    // system does.
    if (render_.GetWindow()) ui_.ReleaseGraphics();
}

}  // namespace vantage
