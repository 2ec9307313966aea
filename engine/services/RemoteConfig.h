#pragma once
// The remote-configuration client: defaults, a fetch of a JSON object from the configured
// address ("remoteConfig.url") with a minimum interval, activation, and values read as text or
// boolean. Fetched values and the fetch time are cached in the data folder
// (remote_config_cache.json); a fetch within the interval of the cached one is served from the
// cache, and a later start that cannot fetch still activates the cached values.
//
// A fetch fails (and the values stay as they were) when there is no address, the server cannot
// be reached, it does not answer within the timeout (at most 5 seconds), it answers other than
// 200, or its body is not a JSON object, is larger than 64 KiB or nests deeper than 16 levels.
// The cache is written compact on a worker; a cache file larger than 256 KiB is ignored.
//
// Main thread only; the fetch itself runs on a background thread.
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/Task.h"

namespace vantage {

enum class ValueSource {
    Static,   // neither fetched nor defaulted: empty text, false
    Default,  // from the defaults
    Remote,   // from an activated fetch
};

class RemoteConfigValue {
public:
    RemoteConfigValue() = default;
    RemoteConfigValue(nlohmann::json value, ValueSource source) : value_(std::move(value)), source(source) {}

    /// Text as it is; numbers and booleans as written in JSON ("3", "true"); empty for none.
    std::string AsString() const;
    /// true/false; the texts "true"/"1" and non-zero numbers count as true.
    bool AsBool() const;
    bool IsBool() const { return value_.is_boolean(); }
    bool IsString() const { return value_.is_string(); }
    const nlohmann::json& Raw() const { return value_; }

private:
    nlohmann::json value_;

public:
    ValueSource source = ValueSource::Static;
};

enum class FetchStatus { NoFetchYet, Pending, Success, Failure };

class RemoteConfigClient {
public:
    static constexpr double kMaxTimeoutSeconds = 5.0;
    static constexpr size_t kMaxBodyBytes = 64 * 1024;
    static constexpr int kMaxDepth = 16;
    static constexpr size_t kMaxCacheBytes = 256 * 1024;
    static constexpr const char* kCacheFile = "remote_config_cache.json";

    /// The client the game uses.
    static RemoteConfigClient& DefaultInstance();

    RemoteConfigClient();
    ~RemoteConfigClient();
    RemoteConfigClient(const RemoteConfigClient&) = delete;
    RemoteConfigClient& operator=(const RemoteConfigClient&) = delete;

    /// Replaces the defaults. Done at once; the task is already complete.
    Task SetDefaultsAsync(std::map<std::string, nlohmann::json> defaults);
    /// Fetches unless the cached values are younger than `minimumIntervalSeconds` (0: always
    /// fetch). The fetched values wait for ActivateAsync. Fails as described above.
    Task FetchAsync(double minimumIntervalSeconds);
    /// Makes the last fetched values the ones GetValue reads. Done at once.
    Task ActivateAsync();

    RemoteConfigValue GetValue(const std::string& key) const;

    /// The values of a server's answer (the body of a 200): a JSON object nested at most
    /// kMaxDepth levels. False with why otherwise. Safe on any bytes; runs on any thread.
    static bool ReadAnswer(std::string_view body, nlohmann::json& values, std::string& error);

    FetchStatus LastFetchStatus() const;
    std::string LastFetchError() const;
    /// Seconds since 1970 of the values last fetched (cached ones included); 0 when none.
    double LastFetchTime() const;

    /// Seconds allowed for a fetch, clamped to (0, 5]. Default: "remoteConfig.timeoutSeconds"
    /// of the configuration, else 5.
    void SetTimeoutSeconds(double seconds);
    /// Forgets defaults, fetched and active values (not the cache file).
    void Reset();

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

}  // namespace vantage
