#pragma once
// The ad requests a mode sends ("ShowInterstitial", ...), recorded while this lives. The game has
// one request listener: one log at a time.
#include <algorithm>
#include <string>
#include <vector>

#include "game/ads/MissionAds.h"

namespace vantage::testing {

class AdRequestLog {
public:
    AdRequestLog() {
        mission_ads::SetRequestListener([this](const std::string& r) { requests_.push_back(r); });
    }
    ~AdRequestLog() { mission_ads::SetRequestListener({}); }
    AdRequestLog(const AdRequestLog&) = delete;
    AdRequestLog& operator=(const AdRequestLog&) = delete;

    int Count(const std::string& request) const { return int(std::count(requests_.begin(), requests_.end(), request)); }
    void Clear() { requests_.clear(); }

private:
    std::vector<std::string> requests_;
};

}  // namespace vantage::testing
