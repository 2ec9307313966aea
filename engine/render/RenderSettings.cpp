#include "engine/render/RenderSettings.h"

namespace vantage {

Environment& RenderSettings::Current() {
    static Environment environment;
    return environment;
}

void RenderSettings::ResetToDefaults() { Current() = Environment{}; }

void RenderSettings::OnEnable() {
    Environment& e = Current();
    e.ambientColor = ambientColor;
    e.fog = fog;
    e.fogDensity = fogDensity;
    e.fogColor = fogColor;
    e.skyTopColor = skyTopColor;
    e.skyHorizonColor = skyHorizonColor;
    e.skyGroundColor = skyGroundColor;
}

}  // namespace vantage
