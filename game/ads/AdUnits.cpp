/*
 * Chooses ad unit ids and answers the store gate, reading the registered orchestrator's test flag
 * afresh on each call. With no orchestrator registered, test mode counts as off and the release id
 * is used.
 */
#include "game/ads/AdUnits.h"

#include "engine/services/Config.h"
#include "game/ads/AdsManager.h"
#include "game/ads/ExtensionMethods.h"

namespace AdsEngine {

bool OrchestratorTestMode() {
    AdsManager* m = AdsManager::Instance();
    return m && m->testMode;
}

bool StoreGatePasses() {
    // The store check is true for every argument, a null orchestrator included, so test mode is
    // not consulted after it.
    return ExtensionMethods::IsPlaystoreVersion(AdsManager::Instance()) || OrchestratorTestMode();
}

std::string InterstitialUnit(const std::string& releaseId) {
    return OrchestratorTestMode() ? vantage::Config::GetString("ads.mainNetwork.testInterstitialId", "")
                                  : releaseId;
}

std::string BannerUnit(const std::string& releaseId) {
    return OrchestratorTestMode() ? vantage::Config::GetString("ads.mainNetwork.testBannerId", "") : releaseId;
}

void FillFromConfig(std::string& field, const std::string& configKey) {
    if (field.empty()) field = vantage::Config::GetString(configKey, "");
}

}  // namespace AdsEngine
