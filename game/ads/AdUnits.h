#pragma once
// Which ad unit a main-network unit asks for, and the configured identifiers that fill fields a
// scene leaves empty.
#include <string>

namespace AdsEngine {

/// True when the orchestrator is registered and in test mode.
bool OrchestratorTestMode();
/// The store gate of the interstitial and the small banner.
bool StoreGatePasses();

/// The network's published test unit in test mode, else `releaseId`.
std::string InterstitialUnit(const std::string& releaseId);
std::string BannerUnit(const std::string& releaseId);

/// `field` when the scene set it, else the configuration value under `configKey`.
void FillFromConfig(std::string& field, const std::string& configKey);

}  // namespace AdsEngine
