/*
 * Collects scene load requests during a frame and carries them out in OnEndOfFrame, so a scene
 * isn't replaced while its objects are still running. Names are resolved, with fallbacks, at the
 * time of the request. An asynchronous load that is ready goes before a plain one. Both go through
 * Build, which reports a refused file instead of letting ContentError escape; LoadSceneNow lets it
 * through.
 */
#include "engine/scene/SceneManager.h"

#include <chrono>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"

namespace vantage {

namespace {
SceneManager* instance = nullptr;
// Frames an asynchronous load takes before the new scene can replace the old one.
constexpr int kAsyncFrames = 3;
}  // namespace

SceneManager::SceneManager() { instance = this; }
SceneManager::~SceneManager() {
    // A newer manager may have taken over the pointer; destroying an older one must not clear it.
    if (instance == this) instance = nullptr;
}
SceneManager* SceneManager::Instance() { return instance; }

bool SceneManager::SceneExists(const std::string& name) {
    std::error_code ec;
    return Assets::IsSafeRelative(name) && std::filesystem::is_regular_file(Assets::ScenePath(name), ec);
}

void SceneManager::SetFallback(const std::string& missing, const std::string& instead) {
    fallbacks_[missing] = instead;
}

// An existing scene wins over its fallback. Fallbacks are followed one step only, and an empty
// result means there is nothing to load.
std::string SceneManager::Resolve(const std::string& name) const {
    if (SceneExists(name)) return name;
    auto it = fallbacks_.find(name);
    if (it != fallbacks_.end() && SceneExists(it->second)) {
        Log::Warningf("no scene \"{}\": loading \"{}\" instead", name, it->second);
        return it->second;
    }
    return "";
}

void SceneManager::LoadScene(const std::string& name) {
    const std::string resolved = Resolve(name);
    if (resolved.empty()) {
        Log::Errorf("no scene \"{}\"", name);
        return;
    }
    // The last valid request in a frame wins; a failed one leaves an earlier request standing.
    pending_ = resolved;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = Resolve(name);
    if (op->sceneName.empty()) {
        Log::Errorf("no scene \"{}\"", name);
        op->sceneName = name;
        op->done_ = true;  // nothing will come of it
        return op;
    }
    op->framesLeft_ = kAsyncFrames;
    // There is one slot, so an operation still running in it is no longer advanced.
    async_ = op;
    return op;
}

void SceneManager::LoadSceneNow(const std::string& name) {
    const std::string resolved = Resolve(name);
    // Checked before unloading, so an unknown name leaves the running scene alone.
    if (resolved.empty()) throw ContentError("scenes/" + name + ".json", "", "", "no such scene");
    const auto began = std::chrono::steady_clock::now();
    Runtime::Get().UnloadSceneObjects();
    SceneLoader::LoadSceneFile(resolved);
    // Set only after a successful build; after a throw, ReloadCurrent still asks for the earlier
    // scene.
    current_ = resolved;
    Log::Messagef("scene \"{}\" loaded in {:.0f} ms", resolved,
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
}

void SceneManager::Build(const std::string& name) {
    try {
        LoadSceneNow(name);
    } catch (const ContentError& e) {
        Log::Error(e.what());
        if (onContentError) onContentError(e.what());
    }
}

void SceneManager::OnEndOfFrame() {
    if (async_ && !async_->done_) {
        SceneLoadOperation& op = *async_;
        // With 3 frames, progress goes 0.3, 0.6, 0.9, and the third call may already activate the
        // scene. While activation is held back, plain requests below are still served.
        if (op.framesLeft_ > 0) --op.framesLeft_;
        // Like the usual engines, progress holds at 0.9 until activation is allowed.
        op.progress_ = 0.9f * float(kAsyncFrames - op.framesLeft_) / float(kAsyncFrames);
        if (op.framesLeft_ == 0 && op.allowSceneActivation) {
            // Scene code run by the build may start another asynchronous load and replace async_;
            // this copy keeps op alive.
            auto keep = async_;
            Build(op.sceneName);
            op.progress_ = 1.0f;
            op.done_ = true;
            pending_.clear();
            return;
        }
    }
    if (!pending_.empty()) {
        // Emptied before building, so a LoadScene call made during the build is kept for the next
        // frame's end.
        const std::string name = std::exchange(pending_, {});
        Build(name);
    }
}

void SceneManager::RequestMemoryCleanup() { Templates::ClearCache(); }

}  // namespace vantage
