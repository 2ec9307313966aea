#pragma once
// The splash scene's controller: fills the loading bar in steps two seconds apart, then loads
// "MainMenu" in the background. It writes nothing to the settings store.
#include <memory>

#include "engine/core/Component.h"
#include "engine/ui/UiImage.h"

namespace vantage {
class SceneLoadOperation;
}

class SplashManager : public vantage::Component {
public:
    vantage::Ref<vantage::UiImage> loading_Bar_panel;
    /// Fill added per second of frame time at each step; must be positive (the content check
    /// says so), or the menu never loads.
    float speed = 0.0f;

    void Start() override;
    /// Asks the ad orchestrator for an interstitial; bound in the scene, not called by code.
    void ShowAd();
    vantage::Routine LoadingBar();

    /// The load of "MainMenu" once it has begun; empty before.
    const std::shared_ptr<vantage::SceneLoadOperation>& MenuLoad() const { return menuLoad_; }

private:
    std::shared_ptr<vantage::SceneLoadOperation> menuLoad_;
};
