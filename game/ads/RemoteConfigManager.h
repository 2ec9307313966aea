#pragma once
// Carries the two remotely configured values, "ad_priority" (text) and "eu_britain" (boolean),
// into the settings store and tells the ad orchestrator to initialise: once after seeding the
// stored values, and again after each fetch. Survives scene loads.
#include <string>

#include "engine/core/Component.h"
#include "engine/services/Task.h"

class RemoteConfigManager : public vantage::Component {
public:
    /// A remote "ad_priority" longer than this is refused (its default is kept).
    static constexpr size_t kMaxPriorityLength = 256;
    /// The fetch interval of a copy installed by the store.
    static constexpr double kStoreFetchIntervalSeconds = 6 * 60 * 60;

    static RemoteConfigManager* Instance();

    /// The stored "ad_priority"; "1" when it was never written.
    std::string Ad_Priority() const;
    /// True when the stored "eu_britain" is non-zero.
    bool Eu_Britain() const;
    /// Fetches, activates and stores the remote values, then initialises the orchestrator.
    vantage::Task FetchDataAsync();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    vantage::Routine StartRoutine_();
    static void ActivateValues();
    bool isPlaystoreVersion() const;
    bool started_ = false;
    static RemoteConfigManager* _instance;
};
