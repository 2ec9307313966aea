#pragma once
// What the game's ads show: the game's own other modes and weapons.
#include <cstdint>

#include "engine/services/ads/AdScreen.h"

namespace AdsEngine {

vantage::ads::Creative CrossPromotion(vantage::ads::AdFormat format, uint64_t serial);

}  // namespace AdsEngine
