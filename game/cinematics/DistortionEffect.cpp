#include "game/cinematics/DistortionEffect.h"

#include <algorithm>

#include "engine/render/Renderer.h"

using namespace vantage;

namespace {
std::vector<DistortionEffect*>& Effects() {
    static std::vector<DistortionEffect*> effects;
    return effects;
}
}  // namespace

void DistortionEffect::OnEnable() {
    renderer_ = GetComponent<vantage::Renderer>();
    if (vantage::Renderer* r = renderer_.Get()) {
        r->SetEnabled(false);  // drawn by the distortion pass only
        material_ = r->SharedMaterial();
    }
    ScreenDistortion::Register(this);
}

void DistortionEffect::OnDisable() { ScreenDistortion::Deregister(this); }

void ScreenDistortion::Register(DistortionEffect* effect) { Effects().push_back(effect); }

void ScreenDistortion::Deregister(DistortionEffect* effect) {
    auto& effects = Effects();
    auto it = std::find(effects.begin(), effects.end(), effect);
    if (it != effects.end()) effects.erase(it);
}

const std::vector<DistortionEffect*>& ScreenDistortion::Registered() { return Effects(); }
