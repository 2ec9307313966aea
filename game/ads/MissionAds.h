#pragma once
// The ad requests of the mission modes, passed to the ad orchestrator and skipped while the game
// has none.
#include <functional>
#include <string>

namespace mission_ads {

void ShowInterstitial();
/// Position word: "center", "topRight", "retain".
void ShowSmallBanner(const std::string& position);

/// Hears every request, made or skipped: "ShowInterstitial" or "ShowSmallBanner <position>"
/// (tests and scripts count them). Empty removes it.
void SetRequestListener(std::function<void(const std::string& request)> listener);

}  // namespace mission_ads
