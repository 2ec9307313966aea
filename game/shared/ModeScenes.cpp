/*
 * Loads a scene by name through the scene manager; a reload first works out the owner's scene
 * name, then takes the same path.
 */
#include "game/shared/ModeScenes.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace mode_scenes {

void Load(const std::string& name) {
    if (vantage::SceneManager* scenes = vantage::SceneManager::Instance())
        scenes->LoadScene(name);
    else
        vantage::Log::Warningf("no scene manager: \"{}\" is not loaded", name);
}

void Reload(const vantage::Component& owner) {
    std::string scene = owner.gameObject().SceneName();
    // An owner without a scene name falls back to the manager's current scene. With no manager the
    // name stays empty and Load just logs its warning.
    if (scene.empty())
        if (vantage::SceneManager* scenes = vantage::SceneManager::Instance()) scene = scenes->CurrentScene();
    Load(scene);
}

}  // namespace mode_scenes
