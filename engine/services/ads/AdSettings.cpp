/*
 * Reads the ad settings from Config on every call, keeping no copy here, and raises negative
 * durations to 0.
 */
#include "engine/services/ads/AdSettings.h"

#include <algorithm>

#include "engine/services/Config.h"

namespace vantage::ads {

double AdSettings::LatencySeconds() { return std::max(0.0f, Config::GetFloat("ads.latencySeconds", 0.5f)); }
bool AdSettings::Offline() { return Config::GetBool("ads.offline", false); }
double AdSettings::RewardSeconds() { return std::max(0.0f, Config::GetFloat("ads.rewardSeconds", 5.0f)); }

}  // namespace vantage::ads
