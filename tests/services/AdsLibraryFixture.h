#pragma once
// The ad libraries with a known latency, a fixed screen and a clean start.
#include <nlohmann/json.hpp>

#include "engine/services/ads/AdScreen.h"
#include "engine/services/mainads/MainAds.h"
#include "engine/services/tarvex/Tarvex.h"
#include "tests/services/ServicesFixture.h"

namespace vantage::testing {

class AdsLibraryFixture : public ServicesFixture {
protected:
    static constexpr float kLatency = 0.25f;  // four frames of 1/16 s

    void SetUp() override {
        ServicesFixture::SetUp();
        Config::Set("ads.latencySeconds", kLatency);
        Config::Set("ads.rewardSeconds", 1.0);
        ads::AdScreen::Get().SetSize(1280, 720);
        mainads::MobileAds::Reset();
        tarvex::Tarvex::Reset();
    }
    void TearDown() override {
        mainads::MobileAds::Reset();
        tarvex::Tarvex::Reset();
        ServicesFixture::TearDown();
    }
    void Offline() { Config::Set("ads.offline", true); }
    /// Just enough frames for a load to be answered.
    void UntilLoaded() { Seconds(kLatency + kFrame); }
};

}  // namespace vantage::testing
