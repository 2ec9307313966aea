#pragma once
// Loading scenes by name. A load asked for during a frame happens at the end of that frame: the
// objects that do not survive scene loads are destroyed, then the new scene is built.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/System.h"

namespace vantage {

/// A load over several frames; `Progress()` runs 0..1 and the scene replaces the current one
/// when it is done (if activation is allowed).
class SceneLoadOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool allowSceneActivation = true;
    std::string sceneName;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
    int framesLeft_ = 0;
};

class SceneManager : public System {
public:
    SceneManager();
    ~SceneManager() override;
    static SceneManager* Instance();

    int Order() const override { return 100; }
    void OnEndOfFrame() override;

    /// Asks for a load at the end of this frame. An unknown scene is logged as an error and
    /// nothing changes, unless a fallback was set for that name (see SetFallback).
    void LoadScene(const std::string& name);
    /// Loads over a few frames; the returned operation stays valid until the next async load.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);
    /// Builds a scene now (tests and the app's first scene). Throws ContentError.
    void LoadSceneNow(const std::string& name);
    void ReloadCurrent() { LoadScene(current_); }
    const std::string& CurrentScene() const { return current_; }
    static bool SceneExists(const std::string& name);

    /// The memory clean-up request; unused assets are released (nothing to do for now).
    static void RequestMemoryCleanup();

    /// A load of `missing` that finds no such scene loads `instead` (used while a scene is still
    /// to be built, e.g. a menu that does not exist yet).
    void SetFallback(const std::string& missing, const std::string& instead);

    /// Called with the error when a scene file is refused during a load (the app exits 2).
    std::function<void(const std::string& message)> onContentError;

private:
    void Build(const std::string& name);
    std::string Resolve(const std::string& name) const;
    std::map<std::string, std::string> fallbacks_;
    std::string current_;
    std::string pending_;
    std::shared_ptr<SceneLoadOperation> async_;
};

}  // namespace vantage
