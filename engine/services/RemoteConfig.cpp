/*
 * Fetches a JSON object of settings over HTTP, keeps the last good one in a cache file, and
 * answers lookups from it or from defaults. Values move in two steps: FetchAsync puts an answer in
 * `fetched`, and only ActivateAsync copies it to `active`, where GetValue looks, so values do not
 * change in the middle of use. The request runs on a worker that writes to its own FetchOutcome; a
 * main-thread continuation moves the result into the client's state.
 */
#include "engine/services/RemoteConfig.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/services/Config.h"
#include "engine/services/HttpGet.h"

namespace vantage {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// ---- values ---------------------------------------------------------------------------------

std::string RemoteConfigValue::AsString() const {
    // Strings come back without quotes; other values as compact JSON, so true gives "true" and a
    // list gives its text.
    if (value_.is_null()) return "";
    if (value_.is_string()) return value_.get<std::string>();
    return value_.dump();
}

bool RemoteConfigValue::AsBool() const {
    if (value_.is_boolean()) return value_.get<bool>();
    if (value_.is_number()) return value_.get<double>() != 0.0;
    if (value_.is_string()) {
        const std::string& s = value_.get_ref<const std::string&>();
        // Case matters: "True" and "yes" read as false, as do null, lists and objects.
        return s == "true" || s == "1";
    }
    return false;
}

// ---- client ---------------------------------------------------------------------------------

namespace {

double Now() {
    using namespace std::chrono;
    // Wall-clock seconds rather than a steady clock, because the time is stored in the cache and
    // compared in later runs.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

struct CacheFile {
    std::string url;
    double fetchTime = 0;
    Json values = Json::object();
};

fs::path CachePath() { return DataFolder::Path() / RemoteConfigClient::kCacheFile; }

/// The cache, or nullopt when there is none or it is damaged or too large (then with a warning).
std::optional<CacheFile> ReadCache() {
    const fs::path path = CachePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    const auto size = fs::file_size(path, ec);
    if (ec || size > RemoteConfigClient::kMaxCacheBytes) {
        Log::Warningf("the remote-configuration cache {} is larger than {} bytes; it is ignored", path.string(),
                      RemoteConfigClient::kMaxCacheBytes);
        return std::nullopt;
    }
    std::string text, error;
    Json j;
    // One level deeper than an answer may be, because the cache wraps the answer in an object of
    // its own.
    bool parsed = Assets::ReadText(path, text) && JsonText::Parse(text, j, error, RemoteConfigClient::kMaxDepth + 1);
    if (!parsed || !j.is_object() || !j.contains("values") || !j["values"].is_object() ||
        !j.contains("fetchTime") || !j["fetchTime"].is_number() || !j.contains("url") ||
        !j["url"].is_string()) {
        Log::Warningf("the remote-configuration cache {} is damaged; it is ignored", path.string());
        return std::nullopt;
    }
    return CacheFile{j["url"].get<std::string>(), j["fetchTime"].get<double>(), j["values"]};
}

/// Writes the cache on a worker, compact: a frame never waits for the disk. Writes run one at a
/// time and a later fetch's cache is never replaced by an earlier one's.
void WriteCacheInBackground(const CacheFile& cache) {
    static std::mutex writing;
    static uint64_t issued = 0, written = 0;  // under `writing`
    uint64_t number;
    {
        std::lock_guard lock(writing);
        number = ++issued;
    }
    const fs::path path = CachePath();
    // Shared, so copying the task's function does not copy the whole text.
    auto text = std::make_shared<std::string>(
        Json{{"url", cache.url}, {"fetchTime", cache.fetchTime}, {"values", cache.values}}.dump());
    Task::Run([path, text, number] {
        std::lock_guard lock(writing);
        // Workers may run out of order: if write 2 went first, `written` is 2 and write 1 stops
        // here instead of putting older values back.
        if (number < written) return TaskResult::Success();
        written = number;
        const fs::path temp = path.string() + ".tmp";
        {
            std::ofstream out(temp, std::ios::binary | std::ios::trunc);
            out << *text;
            if (!out) {
                Log::Warningf("the remote-configuration cache {} cannot be written", path.string());
                return TaskResult::Failure("cache not written");
            }
        }
        // The finished temporary file replaces the cache by a rename, so a half-written text does
        // not take the cache's name.
        std::error_code ec;
        fs::rename(temp, path, ec);
        if (ec) Log::Warningf("the remote-configuration cache {} cannot be written: {}", path.string(), ec.message());
        return TaskResult::Success();
    });
}

/// What the background fetch hands back.
struct FetchOutcome {
    bool ok = false;
    std::string error;
    Json values;
};

}  // namespace

struct RemoteConfigClient::Impl {
    std::map<std::string, Json> defaults;
    Json fetched = Json::object();
    // Tells an empty answer, which is valid, from having no answer at all.
    bool hasFetched = false;
    Json active = Json::object();
    double fetchTime = 0;
    std::string fetchedFrom;
    bool cacheRead = false;
    FetchStatus status = FetchStatus::NoFetchYet;
    std::string lastError;
    double timeout = -1;  // < 0: from the configuration

    void LoadCacheOnce() {
        if (cacheRead) return;
        // Set before reading, so a missing or damaged cache is not tried, or warned about, at
        // every call.
        cacheRead = true;
        if (auto cache = ReadCache()) {
            fetched = cache->values;
            hasFetched = true;
            fetchTime = cache->fetchTime;
            fetchedFrom = cache->url;
        }
    }
    double Timeout() const {
        // A time set by SetTimeoutSeconds wins over the configuration; either way the result lies
        // between 0.001 and kMaxTimeoutSeconds.
        const double t = timeout > 0 ? timeout : Config::GetFloat("remoteConfig.timeoutSeconds", 5.0f);
        return std::clamp(t, 0.001, kMaxTimeoutSeconds);
    }
};

RemoteConfigClient& RemoteConfigClient::DefaultInstance() {
    static RemoteConfigClient client;
    return client;
}

RemoteConfigClient::RemoteConfigClient() : impl_(std::make_shared<Impl>()) {}
RemoteConfigClient::~RemoteConfigClient() = default;

// Replaces the whole set; defaults from an earlier call are not merged in.
Task RemoteConfigClient::SetDefaultsAsync(std::map<std::string, Json> defaults) {
    impl_->defaults = std::move(defaults);
    return Task::FromResult(TaskResult::Success());
}

// The cache is loaded first so that a fetch from an earlier run counts towards the minimum
// interval.
Task RemoteConfigClient::FetchAsync(double minimumIntervalSeconds) {
    Impl& s = *impl_;
    s.LoadCacheOnce();
    const std::string url = Config::GetString("remoteConfig.url", "");
    if (url.empty()) {
        s.status = FetchStatus::Failure;
        s.lastError = "no remote-configuration address is configured";
        Log::Warningf("the remote configuration is not fetched: {}", s.lastError);
        return Task::FromResult(TaskResult::Failure(s.lastError));
    }
    const double now = Now();
    const double age = now - s.fetchTime;
    // With an interval of 3600, values fetched 600 seconds ago are reused and no request is sent.
    // A changed address, an interval of 0, or a negative age after the clock was set back leads to
    // a new request.
    if (s.hasFetched && s.fetchedFrom == url && minimumIntervalSeconds > 0 && age >= 0 &&
        age < minimumIntervalSeconds) {
        s.status = FetchStatus::Success;
        s.lastError.clear();
        return Task::FromResult(TaskResult::Success());
    }

    s.status = FetchStatus::Pending;
    // Shared by the worker, which fills it, and the continuation, which reads it once the worker
    // is done; the worker does not touch Impl.
    auto outcome = std::make_shared<FetchOutcome>();
    const HttpGetLimits limits{s.Timeout(), kMaxBodyBytes};
    Task fetch = Task::Run([url, limits, outcome] {
        HttpGetResult r = HttpGet(url, limits);
        if (!r.ok) {
            outcome->error = r.error;
            return TaskResult::Failure(r.error);
        }
        if (!ReadAnswer(r.body, outcome->values, outcome->error)) return TaskResult::Failure(outcome->error);
        outcome->ok = true;
        return TaskResult::Success();
    });

    // Applied before anything the caller attaches, so the caller's continuation sees it.
    std::weak_ptr<Impl> weak = impl_;
    return fetch.ThenOnMainThread([weak, outcome, url](const TaskResult& r) {
        auto impl = weak.lock();
        // The client was destroyed or Reset while the request ran, so the answer is dropped; the
        // task still reports how the request ended.
        if (!impl) return r;
        // A failure changes only the status and the error: values fetched earlier and their time
        // stay usable.
        if (!outcome->ok) {
            impl->status = FetchStatus::Failure;
            impl->lastError = outcome->error;
            Log::Warningf("the remote configuration could not be fetched from {}: {}", url, outcome->error);
            return r;
        }
        impl->fetched = outcome->values;
        impl->hasFetched = true;
        impl->fetchTime = Now();
        impl->fetchedFrom = url;
        impl->status = FetchStatus::Success;
        impl->lastError.clear();
        WriteCacheInBackground({url, impl->fetchTime, outcome->values});
        return r;
    });
}

// On failure `values` is left as an empty object. A body that parses but is not an object, such as
// [1, 2], is refused too.
bool RemoteConfigClient::ReadAnswer(std::string_view body, Json& values, std::string& error) {
    std::string why;
    if (!JsonText::Parse(body, values, why, kMaxDepth) || !values.is_object()) {
        error = "the answer is not a JSON object" + (why.empty() ? "" : " (" + why + ")");
        values = Json::object();
        return false;
    }
    return true;
}

Task RemoteConfigClient::ActivateAsync() {
    Impl& s = *impl_;
    s.LoadCacheOnce();
    // Replaces the active set as a whole, so a key gone from the new answer falls back to its
    // default. With nothing fetched or cached, the active values stay as they are.
    if (s.hasFetched) s.active = s.fetched;
    return Task::FromResult(TaskResult::Success());
}

RemoteConfigValue RemoteConfigClient::GetValue(const std::string& key) const {
    const Impl& s = *impl_;
    // A key present with a null value counts as remote, so its default is not used.
    if (auto it = s.active.find(key); it != s.active.end()) return {*it, ValueSource::Remote};
    if (auto it = s.defaults.find(key); it != s.defaults.end()) return {it->second, ValueSource::Default};
    return {};
}

FetchStatus RemoteConfigClient::LastFetchStatus() const { return impl_->status; }
std::string RemoteConfigClient::LastFetchError() const { return impl_->lastError; }
double RemoteConfigClient::LastFetchTime() const { return impl_->fetchTime; }

void RemoteConfigClient::SetTimeoutSeconds(double seconds) {
    // Zero or less becomes 0.001, so a time set here does not fall back to the configured one.
    impl_->timeout = std::clamp(seconds, 0.001, kMaxTimeoutSeconds);
}

void RemoteConfigClient::Reset() {
    const double timeout = impl_->timeout;
    // A new Impl rather than cleared fields: a running fetch holds only a weak pointer to the old
    // one and so cannot fill the new one. The cache file stays and is read again by the next fetch
    // or activation.
    impl_ = std::make_shared<Impl>();
    impl_->timeout = timeout;
}

}  // namespace vantage
