/*
 * Start empties the bar and launches a routine that raises it step by step, then begins the menu's
 * load and ends.
 */
#include "game/frontend/SplashManager.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/frontend/AdsBridge.h"

using namespace vantage;

void SplashManager::Start() {
    if (UiImage* bar = loading_Bar_panel.Get()) bar->fillAmount = 0.0f;
    StartRoutine(LoadingBar());
}

void SplashManager::ShowAd() { AdsBridge::ShowInterstitial(); }

Routine SplashManager::LoadingBar() {
    for (;;) {
        co_await WaitSeconds{2.0f};
        // Each step adds what the frame at that moment lasted, not the two seconds waited.
        if (UiImage* bar = loading_Bar_panel.Get(); bar && bar->fillAmount < 1.0f) {
            // With speed 16 and a frame of 1/64 s a step adds 0.25: four steps fill the bar, and
            // the fifth wait ends in the load. A missing bar counts as full.
            bar->fillAmount += speed * Time::DeltaTime();
            continue;
        }
        if (SceneManager* scenes = SceneManager::Instance()) {
            menuLoad_ = scenes->LoadSceneAsync("MainMenu");
            menuLoad_->allowSceneActivation = true;
        }
        co_return;
    }
}
