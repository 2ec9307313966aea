/*
 * A timer set in Awake leads to an asynchronous check, whose continuation reads the status on the
 * main thread; nothing here waits for the result.
 */
#include "game/ads/ServicesInitialization.h"

#include "engine/core/Log.h"
#include "engine/services/RemoteServices.h"

using vantage::Log;

void ServicesInitialization::Awake() {
    Invoke("OnInit", [this] { OnInit(); }, kDelaySeconds);
}

void ServicesInitialization::OnInit() {
    Log::Message("Remote services: checking their dependencies");
    // The continuation captures nothing, so it does not need this component to be alive.
    vantage::RemoteServices::CheckAndFixDependenciesAsync().ContinueWithOnMainThread([](const vantage::TaskResult& r) {
        const vantage::DependencyStatus status = vantage::RemoteServices::StatusOf(r);
        if (status != vantage::DependencyStatus::Available)
            Log::Errorf("Could not resolve all remote services dependencies: {}", vantage::DependencyStatusName(status));
    });
}
