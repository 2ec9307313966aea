#include "game/cinematics/FloatingScore.h"

#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

using namespace vantage;

void FloatingScore::Start() {
    if (Canvas* canvas = GetComponent<Canvas>())
        if (Camera* main = Camera::Main()) canvas->worldCamera = main->gameObject().Handle();
}

void FloatingScore::GetScore(int score) {
    if (Text* label = scorelabel.Get()) label->text = "+" + std::to_string(score);
}

void FloatingScore::DestroyPopup() { Runtime::Get().GetWorld().Destroy(&gameObject()); }

void FloatingScore::Update() {
    // The step is squared on purpose: the rise per second shrinks as the frame rate grows.
    const float dt = Time::DeltaTime();
    transform().Translate(Vec3(0, kRise * dt * dt, 0), Space::Self);
}
