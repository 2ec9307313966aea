#include "engine/ui/UiOverlay.h"

#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"

namespace vantage {

namespace {

/// The camera a world-space canvas is seen through: its own, else the main camera.
const Camera* CameraOf(const Canvas& canvas) {
    const GameObject* chosen = canvas.worldCamera.Get();
    return chosen ? chosen->GetComponent<Camera>() : Camera::Main();
}

}  // namespace

UiOverlay::UiOverlay(UiSystem& ui, RenderSystem& render, int order)
    : ui_(ui),
      render_(render),
      overlayId_(render.AddOverlay([&ui](int w, int h) { ui.Draw(w, h); }, order, true)),
      sceneLayerId_(render.AddSceneLayer([&ui](const Camera& camera, const Mat4& viewProjection, int w, int h) {
          ui.DrawWorld(w, h, viewProjection, camera.transform().Position(),
                       [&camera](const Canvas& canvas) { return CameraOf(canvas) == &camera; });
      }, 0, true)) {
    // The frame's one layout and its paint come first: what the widgets hide need not be drawn
    // in 3D, and a frame whose widgets and views are all as on screen need not be drawn at all.
    render.SetCoverSource([&ui](int w, int h) { return ui.BeginDraw(w, h); });
    render.SetSignatureSource([&ui](Signature& s) { ui.AddToSignature(s); });
    ui.LaidOutByDraw(!render.Headless());
    ui_.SetScreenSizeSource([](int& w, int& h) {
        w = Screen::Width();
        h = Screen::Height();
    });
}

UiOverlay::~UiOverlay() {
    render_.RemoveOverlay(overlayId_);
    render_.RemoveSceneLayer(sceneLayerId_);
    render_.SetCoverSource({});
    render_.SetSignatureSource({});
    ui_.SetScreenSizeSource({});
    ui_.LaidOutByDraw(false);
    // The GL objects belong to the window's context, which still exists while the render
    // system does.
    if (render_.GetWindow()) ui_.ReleaseGraphics();
}

}  // namespace vantage
