#include "engine/ui/UiOverlay.h"

#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace vantage {

UiOverlay::UiOverlay(UiSystem& ui, RenderSystem& render, int order)
    : ui_(ui), render_(render), overlayId_(render.AddOverlay([&ui](int w, int h) { ui.Draw(w, h); }, order)) {
    ui_.SetScreenSizeSource([](int& w, int& h) {
        w = Screen::Width();
        h = Screen::Height();
    });
    ui_.SetWorldProjection([](const Canvas& canvas, const Vec3& world, int w, int h, Vec3& screen) {
        const GameObject* chosen = canvas.worldCamera.Get();
        const Camera* camera = chosen ? chosen->GetComponent<Camera>() : Camera::Main();
        if (!camera) return false;
        const Vec3 v = camera->WorldToViewportPoint(world);
        const Transform& eye = camera->transform();
        screen = {v.x * float(w), (1 - v.y) * float(h), glm::dot(world - eye.Position(), eye.Forward())};
        return true;
    });
}

UiOverlay::~UiOverlay() {
    render_.RemoveOverlay(overlayId_);
    ui_.SetScreenSizeSource({});
    ui_.SetWorldProjection({});
    // The GL objects belong to the window's context, which still exists while the render
    // system does.
    if (render_.GetWindow()) ui_.ReleaseGraphics();
}

}  // namespace vantage
