#pragma once
// The remote services' own check of what they depend on, with repairs where one is possible:
// the configuration file must be a readable JSON object, the data folder must exist (it is
// created) and take a file, and the remote-configuration cache, when there is one, must be
// readable (a damaged one is removed).
#include <string>

#include "engine/services/Task.h"

namespace vantage {

enum class DependencyStatus {
    Available = 0,
    UnavailableConfiguration,  // the configuration file is missing or not a JSON object
    UnavailableDataFolder,     // the data folder cannot be created or written
    UnavailableCache,          // the cache is damaged and cannot be removed
};

const char* DependencyStatusName(DependencyStatus status);

class RemoteServices {
public:
    /// Checks and repairs on a background thread. The task's `status` is the DependencyStatus;
    /// it succeeds only when the status is Available.
    static Task CheckAndFixDependenciesAsync();
    /// The status a finished check's result carries.
    static DependencyStatus StatusOf(const TaskResult& result) {
        return static_cast<DependencyStatus>(result.status);
    }
};

}  // namespace vantage
