#include "engine/render/RenderSettings.h"

namespace vantage {

Environment& RenderSettings::Current() {
    static Environment environment;
    return environment;
}

void RenderSettings::ResetToDefaults() { Current() = Environment{}; }

void RenderSettings::OnEnable() {
    // Bound field by field: a field added to Environment stops this from compiling until the
    // component carries it too, instead of a scene's settings silently leaving it as it was.
    auto& [ambient, fogOn, density, fogTint, skyTop, skyHorizon, skyGround] = Current();
    ambient = ambientColor;
    fogOn = fog;
    density = fogDensity;
    fogTint = fogColor;
    skyTop = skyTopColor;
    skyHorizon = skyHorizonColor;
    skyGround = skyGroundColor;
}

}  // namespace vantage
