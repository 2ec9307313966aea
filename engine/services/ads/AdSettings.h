#pragma once
// The ad libraries' behaviour, from the configuration:
//   "ads.latencySeconds"  real seconds a load (or a network's start) takes; default 0.5
//   "ads.offline"         true: every load fails with a network error; default false
//   "ads.rewardSeconds"   real seconds a rewarded ad must stay on screen; default 5
// A config.json in the data folder may set them, e.g. {"ads": {"offline": true}}.
namespace vantage::ads {

struct AdSettings {
    static double LatencySeconds();
    static bool Offline();
    static double RewardSeconds();
};

}  // namespace vantage::ads
