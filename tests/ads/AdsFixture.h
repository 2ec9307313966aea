/*
 * Builds the ad orchestrator with its four units in code on top of the ad-library fixture, so
 * tests need no scene. SetUp puts a settings database in the test's data directory and registers
 * it with the runtime, then BuildRig creates the object and wires the units to the manager.
 * Initialize is left to each test, which can first change settings or go offline. The two log
 * helpers let tests count or collect what the units reported.
 */
#pragma once
// The orchestrator and its units built in code over a fresh settings store, with the ad
// libraries at a known latency.
#include <memory>

#include "engine/store/Store.h"
#include "engine/services/RemoteConfig.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Interstitial.h"
#include "game/ads/SecondNetwork_Banner.h"
#include "game/ads/SecondNetwork_Interstitial.h"
#include "game/ads/SmallBanner.h"
#include "tests/services/AdsLibraryFixture.h"

namespace vantage::testing {

struct AdsRig {
    GameObject* object = nullptr;
    AdsEngine::AdsManager* manager = nullptr;
    AdsEngine::Interstitial* interstitial = nullptr;
    AdsEngine::SmallBanner* smallBanner = nullptr;
    AdsEngine::SecondNetwork_Interstitial* secondInterstitial = nullptr;
    AdsEngine::SecondNetwork_Banner* secondBanner = nullptr;
};

class AdsFixture : public AdsLibraryFixture {
protected:
    void SetUp() override {
        AdsLibraryFixture::SetUp();
        store = std::make_unique<Store>(data / "settings.db");
        runtime->AddSystem(store.get());
        RemoteConfigClient::DefaultInstance().Reset();
    }
    void TearDown() override {
        // The runtime holds the store by raw pointer, so it goes first; the other order would
        // leave it with a dangling system.
        runtime.reset();
        store.reset();
        RemoteConfigClient::DefaultInstance().Reset();
        AdsLibraryFixture::TearDown();
    }

    AdsRig BuildRig() {
        AdsRig rig;
        rig.object = runtime->GetWorld().CreateObject("AdsManager");
        rig.interstitial = rig.object->AddComponent<AdsEngine::Interstitial>();
        rig.smallBanner = rig.object->AddComponent<AdsEngine::SmallBanner>();
        rig.secondInterstitial = rig.object->AddComponent<AdsEngine::SecondNetwork_Interstitial>();
        rig.secondBanner = rig.object->AddComponent<AdsEngine::SecondNetwork_Banner>();
        // The manager's references are filled in by hand here, before a test calls Initialize. The
        // returned rig holds plain pointers into the world, so they are valid only while the
        // object lives.
        rig.manager = rig.object->AddComponent<AdsEngine::AdsManager>();
        rig.manager->interstitial_mainNetwork = rig.interstitial;
        rig.manager->smallBanner_mainNetwork = rig.smallBanner;
        rig.manager->secondNetwork_Interstital = rig.secondInterstitial;
        rig.manager->secondNetwork_Banner = rig.secondBanner;
        return rig;
    }

    /// How many log lines so far contain `needle`.
    static int CountLines(std::string_view needle) {
        int n = 0;
        for (const auto& l : Log::Lines())
            if (l.text.find(needle) != std::string::npos) ++n;
        return n;
    }
    /// The log lines so far that start with `prefix`.
    static std::vector<std::string> LinesStartingWith(std::string_view prefix) {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the line.
        for (const auto& l : Log::Lines())
            if (l.text.rfind(prefix, 0) == 0) out.push_back(l.text);
        return out;
    }

    std::unique_ptr<Store> store;
};

}  // namespace vantage::testing
