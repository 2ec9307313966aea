#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screen.h"
#include "engine/render/Visibility.h"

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
    Visibility::Update(Runtime::Get().GetWorld(), Screen::Aspect());
}

void RenderSystem::OnDraw() {
    UpdateScreenSize();
    stats_ = {};
    if (!backend_->Draws()) return;
    World& world = Runtime::Get().GetWorld();
    const QualityLevel& quality = QualitySettings::Current();
    backend_->BeginFrame(quality);
    for (Camera* camera : Camera::AllEnabled()) {
        if (&camera->gameObject().GetWorld() != &world) continue;
        builder_.Build(*camera, world, quality, Screen::Aspect(), view_, stats_);
        backend_->DrawView(view_);
    }
    backend_->EndScene();
    // An overlay may add or remove overlays: run a copy.
    const auto overlays = overlays_;
    for (const auto& o : overlays) o.draw(Screen::Width(), Screen::Height());
    backend_->Present();
    ++framesDrawn_;
}

void RenderSystem::OnSceneUnloading() { RenderSettings::ResetToDefaults(); }

int RenderSystem::AddOverlay(Overlay overlay, int order) {
    const int id = nextOverlayId_++;
    auto at = std::upper_bound(overlays_.begin(), overlays_.end(), order,
                               [](int o, const OverlayEntry& e) { return o < e.order; });
    overlays_.insert(at, {id, order, std::move(overlay)});
    return id;
}

void RenderSystem::RemoveOverlay(int id) {
    overlays_.erase(std::remove_if(overlays_.begin(), overlays_.end(), [id](const OverlayEntry& e) { return e.id == id; }),
                    overlays_.end());
}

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
