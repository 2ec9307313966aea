/*
 * Runs the second network's start and decides whether a load may begin. Start stores the
 * configuration, enters Starting and schedules the outcome. The delayed callback sets Started or
 * Failed before it raises initFinished, so subscribers already see the new phase. All of this
 * shares one SdkState, which Reset replaces.
 */
#include "engine/services/tarvex/Tarvex.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/services/ads/AdDelivery.h"
#include "engine/services/ads/AdSettings.h"

namespace vantage::tarvex {

namespace {
enum class Phase { NotStarted, Starting, Started, Failed };
struct SdkState {
    Phase phase = Phase::NotStarted;
    Configuration configuration;
    AdEvent<InitResult> initFinished;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
SdkState& Sdk() {
    static SdkState state;
    return state;
}
}  // namespace

void Tarvex::Start(const Configuration& configuration) {
    SdkState& s = Sdk();
    s.configuration = configuration;
    s.phase = Phase::Starting;
    if (configuration.debug)
        Log::Messagef("Tarvex {}: starting for application \"{}\"", kVersion, configuration.appId);
    ads::DeliverAfter(ads::AdSettings::LatencySeconds(), s.alive, [] {
        // The configuration is read at delivery: after two quick Start calls, both answers judge
        // the second configuration.
        SdkState& s = Sdk();
        InitResult r;
        if (s.configuration.appId.empty())
            r = {false, kMissingIdentifier, "the application identifier is empty"};
        else if (ads::AdSettings::Offline())
            r = {false, kNetworkUnavailable, "the network is unavailable (offline)"};
        else
            r = {true, 0, "success"};
        s.phase = r.success ? Phase::Started : Phase::Failed;
        s.initFinished.Raise(s.alive, r);
    });
}

bool Tarvex::IsInitSuccessfully() { return Sdk().phase == Phase::Started; }

AdEvent<InitResult>& Tarvex::OnInitFinished() { return Sdk().initFinished; }

const Configuration& Tarvex::CurrentConfiguration() { return Sdk().configuration; }

// The fresh state brings a new alive token too, so answers tied to the old one are dropped.
void Tarvex::Reset() { Sdk() = SdkState(); }

bool Tarvex::LoadProblem(const std::string& slotId, AdError& error) {
    const Phase phase = Sdk().phase;
    // Starting passes this test, so a load may be asked for before the start has finished.
    if (phase == Phase::NotStarted || phase == Phase::Failed)
        error = {kNotStarted, "Tarvex is not started"};
    else if (slotId.empty())
        error = {kMissingIdentifier, "the slot identifier is empty"};
    else if (ads::AdSettings::Offline())
        error = {kNetworkUnavailable, "the network is unavailable (offline)"};
    else
        return false;
    // error is written only when the result is true.
    return true;
}

}  // namespace vantage::tarvex
