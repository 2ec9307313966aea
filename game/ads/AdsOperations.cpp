// The operations scene widgets and scripts may call by name.
#include "engine/core/Invocables.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Interstitial.h"
#include "game/ads/LargeBanner.h"
#include "game/ads/SecondNetwork_Banner.h"
#include "game/ads/SecondNetwork_Interstitial.h"
#include "game/ads/ServicesInitialization.h"
#include "game/ads/SmallBanner.h"

// Each entry ties a class name and an operation name to a member function. Scenes and scripts use
// the two strings, so a C++ method can be renamed freely while its string here stays the same.
void RegisterAdsOperations() {
    using namespace AdsEngine;
    using vantage::Invocables;
    Invocables::Register<AdsManager>("AdsManager", "Initialize", &AdsManager::Initialize);
    Invocables::Register<AdsManager>("AdsManager", "ShowInterstitial", &AdsManager::ShowInterstitial);
    // The caller supplies the position word, which AdsManager hands unchanged to
    // SmallBanner::Show.
    Invocables::Register<AdsManager>("AdsManager", "ShowSmallBanner", &AdsManager::ShowSmallBanner);
    Invocables::Register<AdsManager>("AdsManager", "HideSmallBanner", &AdsManager::HideSmallBanner);
    // Does nothing while the orchestrator's largeBanner_mainNetwork is empty; the LargeBanner
    // entries below act on the component itself and do not need that reference.
    Invocables::Register<AdsManager>("AdsManager", "HideLargeBanner", &AdsManager::HideLargeBanner);
    // Also loads the banner and the interstitial the orchestrator refers to, so the separate load
    // operations below are not needed after it.
    Invocables::Register<AdsManager>("AdsManager", "secondNetworkInit", &AdsManager::secondNetworkInit);
    // Shows the same held ad as the orchestrator's ShowInterstitial, but without going through its
    // reference. Either one does nothing while no ad is held.
    Invocables::Register<Interstitial>("Interstitial", "Show", &Interstitial::Show);
    Invocables::Register<SmallBanner>("SmallBanner", "Show", &SmallBanner::Show);
    Invocables::Register<SmallBanner>("SmallBanner", "Hide", &SmallBanner::Hide);
    Invocables::Register<LargeBanner>("LargeBanner", "Initialize", &LargeBanner::Initialize);
    Invocables::Register<LargeBanner>("LargeBanner", "Show", &LargeBanner::Show);
    Invocables::Register<LargeBanner>("LargeBanner", "Hide", &LargeBanner::Hide);
    Invocables::Register<SecondNetwork_Banner>("SecondNetwork_Banner", "LoadBanner", &SecondNetwork_Banner::LoadBanner);
    Invocables::Register<SecondNetwork_Banner>("SecondNetwork_Banner", "ShowSecondNetworkBanner",
                                               &SecondNetwork_Banner::ShowSecondNetworkBanner);
    Invocables::Register<SecondNetwork_Interstitial>("SecondNetwork_Interstitial", "LoadAd",
                                                     &SecondNetwork_Interstitial::LoadAd);
    Invocables::Register<SecondNetwork_Interstitial>("SecondNetwork_Interstitial", "ShowSecondNetworkInterstitalAd",
                                                     &SecondNetwork_Interstitial::ShowSecondNetworkInterstitalAd);
    Invocables::Register<ServicesInitialization>("ServicesInitialization", "OnInit", &ServicesInitialization::OnInit);
}
