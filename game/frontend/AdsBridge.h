#pragma once
// What the front end asks of the ad orchestrator and the remote configuration. Each call goes
// through their static instances and is skipped when there is none (a scene started without
// the splash, or a build without the ads module).
#include <string>

namespace vantage {
class Component;
}

class AdsBridge {
public:
    static void ShowInterstitial();
    static void ShowSmallBanner(const std::string& position);
    /// Starts the orchestrator's Init routine as a routine of `owner`.
    static void StartInit(vantage::Component& owner);
    /// The remote configuration's Eu_Britain flag; false without a remote configuration.
    static bool EuBritain();
};
