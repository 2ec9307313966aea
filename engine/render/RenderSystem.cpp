/*
 * Carries a frame from camera list to screen. The late step measures the drawable area and
 * refreshes visibility; the draw step builds a view per camera of the current world, compares the
 * frame's signature with the shown one, and either idles or draws. A drawn frame goes through its
 * views, each with its scene layers, then EndScene, the overlays and Present. The unsigned ids,
 * the redraw flag and the last signature decide whether a frame may be left out.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/FrameSignature.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Screen.h"
#include "engine/render/Visibility.h"
#include "engine/render/effects/Distortion.h"

namespace vantage {

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
    // Screen holds the backend's size before the first frame runs.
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
    const bool distortion = !DistortionRegistry::Registered().empty();
    // Everything the frame shows is worked out before anything is drawn.
    const ScreenInsets covered = coverSource_ ? coverSource_(Screen::Width(), Screen::Height()) : ScreenInsets{};
    Camera::AllEnabled(cameras_);
    size_t views = 0;
    for (Camera* camera : cameras_) {
        if (&camera->gameObject().GetWorld() != &world) continue;
        // views_ grows here and is not shrunk: after three cameras and then one, it still has
        // three entries, but only the first `views` = 1 belong to this frame.
        if (views == views_.size()) views_.emplace_back();
        builder_.Build(*camera, world, quality, Screen::Aspect(), views_[views++], stats_);
    }
    // Has to follow the building of the views, which it signs, and precede BeginFrame, so that a
    // skipped frame is never begun.
    if (SameAsShown(quality, distortion, covered, views)) {
        ++framesSkipped_;
        backend_->Idle();
        return;
    }
    backend_->BeginFrame(quality, distortion);
    backend_->SkipCovered(covered);
    for (size_t i = 0; i < views; ++i) {
        backend_->DrawView(views_[i]);
        DrawSceneLayers(views_[i]);
    }
    backend_->EndScene();
    overlays_.Run(Screen::Width(), Screen::Height());
    backend_->Present();
    ++framesDrawn_;
}

bool RenderSystem::SameAsShown(const QualityLevel& quality, bool distortion, const ScreenInsets& covered, size_t views) {
    Window* window = backend_->GetWindow();
    // Taken every frame, so that a request made while frames are all drawn does not linger.
    const bool asked = (window && window->TakeRedrawRequest()) || redraw_;
    // Cleared after it is read and before the early return, so one request forces one frame.
    redraw_ = false;
    if (!skipUnchanged_ || !signatureSource_ || !unsigned_.empty()) {
        // This frame gets no signature, so shown_ stops describing the screen; the first signed
        // frame after it is drawn whatever its value.
        shownKnown_ = false;
        return false;
    }
    Signature s;
    s.Add(Screen::Width());
    s.Add(Screen::Height());
    AddToSignature(s, quality);
    s.Add(distortion);
    s.Add(covered);
    s.Add(uint64_t(views));
    for (size_t i = 0; i < views; ++i) AddToSignature(s, views_[i]);
    signatureSource_(s);
    const uint64_t now = s.Value();
    const bool same = !asked && shownKnown_ && now == shown_;
    // Stored before the drawing: on false the caller draws this very frame, and on true the two
    // values are equal already.
    shown_ = now;
    shownKnown_ = true;
    return same;
}

void RenderSystem::OnSceneUnloading() {
    // Has to run before the next scene's RenderSettings is enabled, or it would wipe what that
    // component put in force.
    RenderSettings::ResetToDefaults();
    redraw_ = true;
}

void RenderSystem::DrawSceneLayers(const ViewData& view) {
    if (sceneLayers_.Empty() || !view.camera) return;
    int width = 0, height = 0;
    if (!backend_->BeginSceneLayers(width, height)) return;
    sceneLayers_.Run(*view.camera, view.viewProjection, width, height);
}

// Overlays and scene layers are added with the same id counter, so unsigned_ can hold ids of both
// kinds in one list.
int RenderSystem::Track(int id, bool isSigned) {
    if (!isSigned) unsigned_.push_back(id);
    return id;
}
int RenderSystem::AddOverlay(Overlay overlay, int order, bool isSigned) {
    return Track(overlays_.Add(nextOverlayId_, std::move(overlay), order), isSigned);
}
void RenderSystem::RemoveOverlay(int id) {
    overlays_.Remove(id);
    // Once the last unsigned id is gone, SameAsShown can compare signatures again.
    std::erase(unsigned_, id);
}
int RenderSystem::AddSceneLayer(SceneLayer layer, int order, bool isSigned) {
    return Track(sceneLayers_.Add(nextOverlayId_, std::move(layer), order), isSigned);
}
void RenderSystem::RemoveSceneLayer(int id) {
    sceneLayers_.Remove(id);
    std::erase(unsigned_, id);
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
        // WritePng answers with a text: empty means the file was written, otherwise it is the
        // reason for the failure.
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
