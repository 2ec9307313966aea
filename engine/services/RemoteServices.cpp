/*
 * Runs the dependency check as one background task. The paths are resolved on the calling thread
 * and copied into the task, which tests the configuration file, then the data folder, then the
 * cache. The outcome travels as the task's status number, and a failure also carries the status
 * name as its error text.
 */
#include "engine/services/RemoteServices.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/JsonText.h"
#include "engine/scene/Assets.h"
#include "engine/services/Config.h"
#include "engine/services/RemoteConfig.h"

namespace vantage {

namespace fs = std::filesystem;
using Json = nlohmann::json;

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableConfiguration: return "UnavailableConfiguration";
        case DependencyStatus::UnavailableDataFolder: return "UnavailableDataFolder";
        case DependencyStatus::UnavailableCache: return "UnavailableCache";
    }
    // Reached for a number outside the enum, which StatusOf can produce because it casts whatever
    // int the result holds.
    return "Unknown";
}

namespace {

// These run on the worker: plain file operations on paths handed in, nothing shared.

bool ReadsAsObject(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::stringstream ss;
    ss << in.rdbuf();
    Json j;
    std::string error;
    // Parsing is not enough: a file holding [1] is valid JSON but no object, so it gives false.
    return JsonText::Parse(ss.str(), j, error) && j.is_object();
}

bool DataFolderUsable(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The folder itself is tested because create_directories also returns false when the folder
    // already exists.
    if (!fs::is_directory(folder, ec)) return false;
    const fs::path probe = folder / ".services-probe";
    {
        // The inner scope closes the stream before the remove below, since Windows refuses to
        // delete a file that is still open.
        std::ofstream out(probe, std::ios::trunc);
        out << "ok";
        if (!out) return false;
    }
    fs::remove(probe, ec);
    return true;
}

bool CacheUsable(const fs::path& cache) {
    std::error_code ec;
    if (!fs::exists(cache, ec)) return true;
    if (ReadsAsObject(cache)) return true;
    fs::remove(cache, ec);
    return !fs::exists(cache, ec);
}

}  // namespace

Task RemoteServices::CheckAndFixDependenciesAsync() {
    const fs::path config = Config::DefaultsFile();
    const fs::path data = DataFolder::Path();
    const fs::path cache = data / RemoteConfigClient::kCacheFile;
    return Task::Run([config, data, cache] {
        DependencyStatus status = DependencyStatus::Available;
        // The first failure ends the chain, so a bad configuration file leaves the folder
        // uncreated and the cache untouched.
        if (!ReadsAsObject(config))
            status = DependencyStatus::UnavailableConfiguration;
        else if (!DataFolderUsable(data))
            status = DependencyStatus::UnavailableDataFolder;
        else if (!CacheUsable(cache))
            status = DependencyStatus::UnavailableCache;
        if (status == DependencyStatus::Available) return TaskResult::Success(int(status));
        return TaskResult::Failure(DependencyStatusName(status), int(status));
    });
}

}  // namespace vantage
