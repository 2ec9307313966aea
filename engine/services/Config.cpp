/*
 * Answers dotted configuration keys from three layers: values set in code come first, then the
 * data folder's config.json, then the assets' config/game.json, and last the caller's default. The
 * two files are merged once, on the first lookup that no override answers, and again after Reload
 * or a change of folder. All layers sit in one shared state behind a mutex, and lookups return
 * copies so that nothing points into it after the lock is released.
 */
#include "engine/services/Config.h"

#include <filesystem>
#include <mutex>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/scene/Assets.h"

namespace vantage {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The two folders record where `merged` was read from. Overrides are kept apart from it, so
// reading the files again doesn't lose them.
struct ConfigState {
    std::mutex mutex;
    bool loaded = false;
    fs::path assetsRoot;
    fs::path dataFolder;
    Json merged = Json::object();
    Json overrides = Json::object();
};

ConfigState& State() {
    static ConfigState state;
    return state;
}

/// Objects merge key by key; anything else replaces.
void MergeInto(Json& base, const Json& top) {
    // Merging {"a": {"x": 5}} into {"a": {"x": 1, "y": 2}} gives {"a": {"x": 5, "y": 2}}. Arrays
    // are replaced whole, and a null replaces the value rather than removing the key.
    for (auto it = top.begin(); it != top.end(); ++it) {
        if (it->is_object() && base.contains(it.key()) && base[it.key()].is_object())
            MergeInto(base[it.key()], *it);
        else
            base[it.key()] = *it;
    }
}

/// A JSON object from `path`; an empty object when the file is absent, and a warning when it
/// cannot be read or is not an object.
Json ReadObjectFile(const fs::path& path, bool mustExist) {
    // Every failure yields an empty object, so the caller can merge the result without checking
    // it. Only a file that must exist is worth a warning when absent.
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        if (mustExist) Log::Warningf("configuration file {} is missing; defaults are used", path.string());
        return Json::object();
    }
    std::string text;
    if (!Assets::ReadText(path, text)) {
        Log::Warningf("configuration file {} cannot be read; it is ignored", path.string());
        return Json::object();
    }
    Json j;
    std::string error;
    if (!JsonText::Parse(text, j, error) || !j.is_object()) {
        Log::Warningf("configuration file {} is not a JSON object; it is ignored", path.string());
        return Json::object();
    }
    return j;
}

/// "a.b.c" walked through nested objects.
const Json* Find(const Json& root, const std::string& key) {
    // For "audio.volume" the first dot is at 5: "audio" is entered, start becomes 6, and "volume"
    // has no further dot, so its node is returned. A stored null counts as found. The pointer
    // leads into `root` and is good only until that changes.
    const Json* node = &root;
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!node->is_object()) return nullptr;
        auto it = node->find(part);
        if (it == node->end()) return nullptr;
        node = &*it;
        if (dot == std::string::npos) return node;
        start = dot + 1;
    }
}

void SetPath(Json& root, const std::string& key, Json value) {
    Json* node = &root;
    size_t start = 0;
    while (true) {
        const size_t dot = key.find('.', start);
        const std::string part = key.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // A plain value in the middle of the path gives way to an object: setting "a.b" while "a"
        // is 3 drops the 3. Parts that don't exist yet arrive here as null and are turned into
        // objects the same way.
        if (!node->is_object()) *node = Json::object();
        if (dot == std::string::npos) {
            (*node)[part] = std::move(value);
            return;
        }
        node = &(*node)[part];
        start = dot + 1;
    }
}

/// Loads the files when nothing is loaded or a folder changed. Holds the state's lock.
void EnsureLoaded(ConfigState& s) {
    // The folders are compared on each call, so pointing either one elsewhere causes a fresh read.
    const fs::path assets = Assets::Root();
    const fs::path data = DataFolder::Path();
    if (s.loaded && assets == s.assetsRoot && data == s.dataFolder) return;
    s.assetsRoot = assets;
    s.dataFolder = data;
    s.merged = ReadObjectFile(assets / "config" / "game.json", true);
    // The order matters: the data folder's values are laid over the defaults.
    MergeInto(s.merged, ReadObjectFile(data / "config.json", false));
    // Set even when a file was missing or refused, so its warning appears once per load and not on
    // each lookup.
    s.loaded = true;
}

std::optional<Json> Lookup(const std::string& key) {
    ConfigState& s = State();
    std::lock_guard lock(s.mutex);
    // An override is returned as it is, not merged with the files. After only Set("a.b", 1),
    // asking for "a" gives {"b": 1}, whatever else the files hold under "a".
    if (const Json* o = Find(s.overrides, key)) return *o;
    EnsureLoaded(s);
    if (const Json* v = Find(s.merged, key)) return *v;
    return std::nullopt;
}

void WrongType(const std::string& key, const char* wanted) {
    Log::Warningf("configuration value \"{}\" is not {}; its default is used", key, wanted);
}

}  // namespace

std::optional<Json> Config::Get(const std::string& key) { return Lookup(key); }

std::string Config::GetString(const std::string& key, const std::string& defaultValue) {
    auto v = Lookup(key);
    // A missing key gives the default silently; only a value of the wrong type is logged. The
    // other typed getters do the same.
    if (!v) return defaultValue;
    if (!v->is_string()) {
        WrongType(key, "text");
        return defaultValue;
    }
    return v->get<std::string>();
}

int Config::GetInt(const std::string& key, int defaultValue) {
    auto v = Lookup(key);
    if (!v) return defaultValue;
    // A number written with a fraction, even 3.0, is not a whole number here and gives the
    // default.
    if (!v->is_number_integer()) {
        WrongType(key, "a whole number");
        return defaultValue;
    }
    return v->get<int>();
}

float Config::GetFloat(const std::string& key, float defaultValue) {
    auto v = Lookup(key);
    if (!v) return defaultValue;
    // Whole numbers are accepted too, so 2 is read as 2.0.
    if (!v->is_number()) {
        WrongType(key, "a number");
        return defaultValue;
    }
    return v->get<float>();
}

bool Config::GetBool(const std::string& key, bool defaultValue) {
    auto v = Lookup(key);
    if (!v) return defaultValue;
    if (!v->is_boolean()) {
        WrongType(key, "true or false");
        return defaultValue;
    }
    return v->get<bool>();
}

// The value hides whatever the files say for this key, and outlasts Reload, until it is set again
// or ClearOverrides is called.
void Config::Set(const std::string& key, Json value) {
    ConfigState& s = State();
    std::lock_guard lock(s.mutex);
    SetPath(s.overrides, key, std::move(value));
}

void Config::ClearOverrides() {
    ConfigState& s = State();
    std::lock_guard lock(s.mutex);
    s.overrides = Json::object();
}

// Only marks the files as stale; the next lookup that gets past the overrides reads them.
void Config::Reload() {
    ConfigState& s = State();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
}

// These two paths must stay in step with the ones EnsureLoaded reads.
std::string Config::DefaultsFile() { return (Assets::Root() / "config" / "game.json").string(); }
std::string Config::OverrideFile() { return (DataFolder::Path() / "config.json").string(); }

}  // namespace vantage
