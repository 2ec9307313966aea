/*
 * Uses the settings store as the hand-over point between the remote configuration client and the
 * ads. The first enable starts a routine that initialises the ads from the stored values, gives
 * the client its defaults and, once those are set, begins a fetch. When the fetch ends, both
 * values are checked, written to the store and the ads are initialised again. The getters read the
 * store and not the client, so they also answer before a fetch has finished.
 */
#include "game/ads/RemoteConfigManager.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "engine/services/RemoteConfig.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsPrefs.h"

using vantage::Log;
using vantage::RemoteConfigClient;
using namespace AdsEngine;

RemoteConfigManager* RemoteConfigManager::_instance = nullptr;

namespace {

const std::string kPriorityKey = "ad_priority";
const std::string kRegionKey = "eu_britain";
const std::string kPriorityDefault;   // handed to the client
constexpr bool kRegionDefault = false;

/// The remote region flag; a value that is not a boolean is refused.
bool RemoteRegion(RemoteConfigClient& client) {
    const vantage::RemoteConfigValue v = client.GetValue(kRegionKey);
    // The type check applies to remote values; the default registered by the routine is already a
    // boolean.
    if (v.source == vantage::ValueSource::Remote && !v.IsBool()) {
        Log::Warningf("the remote value \"{}\" is not true or false ({}); its default is used", kRegionKey,
                      v.Raw().dump());
        return kRegionDefault;
    }
    return v.AsBool();
}

/// The remote priority text; one longer than 256 characters is refused. A value of another type
/// is stored as it is written, with a warning.
std::string RemotePriority(RemoteConfigClient& client) {
    const vantage::RemoteConfigValue v = client.GetValue(kPriorityKey);
    std::string text = v.AsString();
    // The logged text is cut to the length limit, so an oversized value cannot flood the log.
    if (v.source == vantage::ValueSource::Remote && !v.IsString())
        Log::Warningf("the remote value \"{}\" is {} {}, not text; it is stored as \"{}\"", kPriorityKey,
                      v.Raw().is_array() || v.Raw().is_object() ? "an" : "a", v.Raw().type_name(),
                      text.substr(0, RemoteConfigManager::kMaxPriorityLength));
    // A size of 256 passes and 257 is refused. The size counts bytes, so text with multi-byte
    // characters reaches the limit with fewer characters.
    if (text.size() > RemoteConfigManager::kMaxPriorityLength) {
        Log::Warningf("the remote value \"{}\" is {} characters long (at most {}); its default is used",
                      kPriorityKey, text.size(), RemoteConfigManager::kMaxPriorityLength);
        return kPriorityDefault;
    }
    return text;
}

}  // namespace

RemoteConfigManager* RemoteConfigManager::Instance() { return _instance; }

void RemoteConfigManager::Awake() {}

void RemoteConfigManager::OnEnable() {
    // Begun when the component is created; routines need it enabled, so at its first enable.
    if (started_) return;
    // Set once and not cleared on disable, so enabling the component again does not start a second
    // routine.
    started_ = true;
    StartRoutine(StartRoutine_());
}

void RemoteConfigManager::OnDestroy() {
    // Clears the pointer just when it still names this object; an instance that registered later
    // stays registered.
    if (_instance == this) _instance = nullptr;
}

vantage::Routine RemoteConfigManager::StartRoutine_() {
    gameObject().DontDestroyOnLoad();
    _instance = this;
    co_await vantage::WaitSeconds{0.1f};

    std::map<std::string, nlohmann::json> defaults{{kPriorityKey, kPriorityDefault}, {kRegionKey, kRegionDefault}};
    if (!prefs::HasKey("remote_values")) {
        prefs::SetString(kPriorityKey, "");
        prefs::SetInt(kRegionKey, 0);
        prefs::Save();
    }
    ActivateValues();
    // The defaults may finish being set after this component is destroyed. The reference then
    // yields null and no fetch is started, where a captured `this` would dangle.
    vantage::Ref<RemoteConfigManager> self(this);
    RemoteConfigClient::DefaultInstance().SetDefaultsAsync(std::move(defaults)).ContinueWithOnMainThread(
        [self](const vantage::TaskResult&) {
            if (RemoteConfigManager* m = self.Get()) m->FetchDataAsync();
        });
}

vantage::Task RemoteConfigManager::FetchDataAsync() {
    // A store install passes 21600 seconds, any other copy 0.
    const double interval = isPlaystoreVersion() ? kStoreFetchIntervalSeconds : 0.0;
    // The continuation captures nothing from the component, so the values are stored and the ads
    // initialised even if the component is gone by then.
    return RemoteConfigClient::DefaultInstance().FetchAsync(interval).ContinueWithOnMainThread(
        [](const vantage::TaskResult&) {
            // Whatever the outcome: the client serves the fetched, the cached or the default values.
            RemoteConfigClient& client = RemoteConfigClient::DefaultInstance();
            client.ActivateAsync();
            prefs::SetInt(kRegionKey, RemoteRegion(client) ? 1 : 0);
            prefs::SetString(kPriorityKey, RemotePriority(client));
            prefs::Save();
            // This follows the initialisation done by the start routine, so AdsManager::Initialize
            // has to accept repeated calls.
            ActivateValues();
        });
}

void RemoteConfigManager::ActivateValues() {
    if (AdsManager* ads = AdsManager::Instance())
        ads->Initialize();
    else
        Log::Warning("no ad orchestrator is registered; the ads are not initialised");
}

std::string RemoteConfigManager::Ad_Priority() const { return prefs::GetString(kPriorityKey, "1"); }

bool RemoteConfigManager::Eu_Britain() const { return prefs::GetInt(kRegionKey, 0) != 0; }

bool RemoteConfigManager::isPlaystoreVersion() const {
    const std::string installer = vantage::Application::InstallerName();
    // An unknown installer is ruled out first, so it cannot match a store id configured as empty.
    return !installer.empty() && installer == vantage::Config::GetString("installer.storeId", "com.android.vending");
}
