#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screen.h"
#include "engine/render/Visibility.h"
#include "engine/render/effects/Distortion.h"

namespace vantage {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    UpdateScreenSize();
}

RenderSystem::~RenderSystem() {
    if (Runtime* rt = Runtime::Current()) rt->RemoveSystem(this);
}

RenderSystem* RenderSystem::Current() {
    Runtime* rt = Runtime::Current();
    return rt ? rt->FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::UpdateScreenSize() {
    int w = 1, h = 1;
    backend_->DrawableSize(w, h);
    Screen::SetSize(w, h);
}

void RenderSystem::OnLateFrame() {
    UpdateScreenSize();
    visibility_.Update(Runtime::Get().GetWorld(), Screen::Aspect());
}

void RenderSystem::OnDraw() {
    UpdateScreenSize();
    stats_ = {};
    if (!backend_->Draws()) return;
    World& world = Runtime::Get().GetWorld();
    const QualityLevel& quality = QualitySettings::Current();
    backend_->BeginFrame(quality, !DistortionRegistry::Registered().empty());
    if (coverSource_) backend_->SkipCovered(coverSource_(Screen::Width(), Screen::Height()));
    Camera::AllEnabled(cameras_);
    for (Camera* camera : cameras_) {
        if (&camera->gameObject().GetWorld() != &world) continue;
        builder_.Build(*camera, world, quality, Screen::Aspect(), view_, stats_);
        backend_->DrawView(view_);
        DrawSceneLayers(*camera);
    }
    backend_->EndScene();
    overlays_.Run(Screen::Width(), Screen::Height());
    backend_->Present();
    ++framesDrawn_;
}

void RenderSystem::OnSceneUnloading() { RenderSettings::ResetToDefaults(); }

void RenderSystem::DrawSceneLayers(const Camera& camera) {
    if (sceneLayers_.Empty()) return;
    int width = 0, height = 0;
    if (!backend_->BeginSceneLayers(width, height)) return;
    sceneLayers_.Run(camera, view_.viewProjection, width, height);
}

int RenderSystem::AddOverlay(Overlay overlay, int order) { return overlays_.Add(nextOverlayId_, std::move(overlay), order); }
void RenderSystem::RemoveOverlay(int id) { overlays_.Remove(id); }
int RenderSystem::AddSceneLayer(SceneLayer layer, int order) {
    return sceneLayers_.Add(nextOverlayId_, std::move(layer), order);
}
void RenderSystem::RemoveSceneLayer(int id) { sceneLayers_.Remove(id); }

bool RenderSystem::ReadFrame(Image& out, std::string* error) {
    std::string why;
    if (!backend_->ReadFrame(out, why)) {
        if (error) *error = why;
        return false;
    }
    return true;
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& path, std::string* error) {
    Image image;
    std::string why;
    if (!backend_->ReadFrame(image, why)) {
        why = "no screenshot: " + why;
    } else {
        why = WritePng(path, image);
        if (why.empty()) {
            Log::Messagef("screenshot {}x{} saved to {}", image.width, image.height, path.string());
            return true;
        }
        why = "screenshot: " + why;
    }
    Log::Warning(why);
    if (error) *error = why;
    return false;
}

}  // namespace vantage
