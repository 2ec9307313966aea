#pragma once
// The content check of particle emitters and decals (see EffectContentChecks.cpp).
#include "engine/scene/ContentChecks.h"

namespace vantage {

void CheckEffectTextures(const ContentChecks::Report& report);
void RegisterEffectContentChecks();

}  // namespace vantage
