#pragma once
// The game's configuration values: assets/config/game.json, with single values overridden by a
// config.json in the data folder. Keys are dotted paths of groups ("ads.latencySeconds").
//
//   float latency = Config::GetFloat("ads.latencySeconds", 0.5f);
//
// A missing key, or a value of another type than asked for, gives the default. Files are read
// once and again whenever the assets folder or the data folder changes. Safe from any thread.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace vantage {

class Config {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    /// Whole numbers are read as floats too.
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    /// The raw value, or nullopt when the key is absent.
    static std::optional<nlohmann::json> Get(const std::string& key);

    /// Sets one value in memory, above both files, until ClearOverrides (tests; command line).
    static void Set(const std::string& key, nlohmann::json value);
    static void ClearOverrides();
    /// Forgets what was read; the next read loads the files again.
    static void Reload();

    /// The file of the game's defaults and the data folder's override file.
    static std::string DefaultsFile();
    static std::string OverrideFile();
};

}  // namespace vantage
