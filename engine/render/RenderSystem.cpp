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
    Visibility::Update(Runtime::Get().GetWorld(), Screen::Aspect());
}

void RenderSystem::OnDraw() {
    UpdateScreenSize();
    stats_ = {};
    if (!backend_->Draws()) return;
    World& world = Runtime::Get().GetWorld();
    const QualityLevel& quality = QualitySettings::Current();
    backend_->BeginFrame(quality, !DistortionRegistry::Registered().empty());
    for (Camera* camera : Camera::AllEnabled()) {
        if (&camera->gameObject().GetWorld() != &world) continue;
        builder_.Build(*camera, world, quality, Screen::Aspect(), view_, stats_);
        backend_->DrawView(view_);
        DrawSceneLayers(*camera);
    }
    backend_->EndScene();
    // An overlay may add or remove overlays: run a copy.
    const auto overlays = overlays_;
    for (const auto& o : overlays) o.draw(Screen::Width(), Screen::Height());
    backend_->Present();
    ++framesDrawn_;
}

void RenderSystem::OnSceneUnloading() { RenderSettings::ResetToDefaults(); }

void RenderSystem::DrawSceneLayers(const Camera& camera) {
    if (sceneLayers_.empty()) return;
    int width = 0, height = 0;
    if (!backend_->BeginSceneLayers(width, height)) return;
    const auto layers = sceneLayers_;  // a layer may add or remove layers
    for (const auto& l : layers) l.draw(camera, view_.viewProjection, width, height);
}

namespace {

template <typename Entry, typename Draw>
int Insert(std::vector<Entry>& entries, int& nextId, Draw draw, int order) {
    const int id = nextId++;
    auto at = std::upper_bound(entries.begin(), entries.end(), order, [](int o, const Entry& e) { return o < e.order; });
    entries.insert(at, {id, order, std::move(draw)});
    return id;
}

template <typename Entry>
void Erase(std::vector<Entry>& entries, int id) {
    entries.erase(std::remove_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; }),
                  entries.end());
}

}  // namespace

int RenderSystem::AddOverlay(Overlay overlay, int order) { return Insert(overlays_, nextOverlayId_, std::move(overlay), order); }
void RenderSystem::RemoveOverlay(int id) { Erase(overlays_, id); }
int RenderSystem::AddSceneLayer(SceneLayer layer, int order) {
    return Insert(sceneLayers_, nextOverlayId_, std::move(layer), order);
}
void RenderSystem::RemoveSceneLayer(int id) { Erase(sceneLayers_, id); }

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
