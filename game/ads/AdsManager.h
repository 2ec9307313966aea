#pragma once
// The one object through which the game asks for advertisements. It survives scene loads, is
// reached through Instance(), starts the main network once the player's consent step has run,
// and keeps the remotely configured network priority text.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace AdsEngine {

class Interstitial;
class SmallBanner;
class LargeBanner;
class SecondNetwork_Interstitial;
class SecondNetwork_Banner;

class AdsManager : public vantage::Component {
public:
    bool testMode = false;
    vantage::Ref<Interstitial> interstitial_mainNetwork;
    vantage::Ref<SmallBanner> smallBanner_mainNetwork;
    /// Not set in scenes and assigned by nothing: empty at run time.
    vantage::Ref<LargeBanner> largeBanner_mainNetwork;
    std::string adPriority;
    std::string secondNetworkAppId;
    vantage::Ref<SecondNetwork_Interstitial> secondNetwork_Interstital;
    vantage::Ref<SecondNetwork_Banner> secondNetwork_Banner;
    bool mainNetworkInitialized = false;

    /// The orchestrator registered last; nullptr before any.
    static AdsManager* Instance();

    /// Refreshes the priority; starts Init once the consent step has run ("Adsettings" non-zero).
    void Initialize();
    /// Starts the main network once (then waits 1 second of game time), or re-initialises the
    /// interstitial and small banner units at once when it was started before.
    vantage::Routine Init();
    void ShowInterstitial();
    /// "center", "topRight", "retain"; any other word hides the small banner.
    void ShowSmallBanner(const std::string& position);
    void HideSmallBanner();
    void HideLargeBanner();
    /// Starts the second network and loads its banner and interstitial. No start-up step calls
    /// it; a scene control may.
    void secondNetworkInit();

    void Awake() override;
    void OnDestroy() override;

private:
    void GetPriority();
    void InitializeUnits();
    static AdsManager* instance;
};

}  // namespace AdsEngine
