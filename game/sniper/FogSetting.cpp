/*
 * Writes a fixed density into the current render environment, then enables fog, when the component
 * starts.
 */
#include "game/sniper/FogSetting.h"

#include "engine/render/RenderSettings.h"

namespace {
constexpr float kFogDensity = 0.1f;
}

void FogSetting::Start() {
    vantage::Environment& air = vantage::RenderSettings::Current();
    air.fogDensity = kFogDensity;
    air.fog = true;
}
