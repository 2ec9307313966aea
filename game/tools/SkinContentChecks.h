#pragma once
// The content check of the characters' skins (see SkinContentChecks.cpp).
#include <cstddef>

#include "engine/scene/ContentChecks.h"

namespace vantage {

/// The far level of a character draws fewer vertices than this.
constexpr size_t kMaxFarVertices = 800;

void CheckCharacterSkins(const ContentChecks::Report& report);
void RegisterSkinContentChecks();

}  // namespace vantage
