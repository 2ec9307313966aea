/*
 * Button and back key both end in the same load, so an unknown scene name leaves either one usable
 * again.
 */
#include "game/frontend/SceneLink.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"

using namespace vantage;

void SceneLink::Open() {
    if (!SceneManager::SceneExists(sceneName)) {
        Log::Warningf("no scene \"{}\" in this build: staying here", sceneName);
        return;
    }
    if (SceneManager* scenes = SceneManager::Instance()) scenes->LoadScene(sceneName);
}

void SceneLink::Update() {
    if (!leaveOnEscape) return;
    if (Input::BackPressed()) escapeArmed_ = true;
    // A back press that does not hold Escape down passes this test in the same frame.
    if (escapeArmed_ && !Input::GetKey(Key::Escape)) {
        escapeArmed_ = false;
        Open();
    }
}
