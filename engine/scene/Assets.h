#pragma once
// Where content lives: the assets folder (VANTAGE_ASSETS; else an installed program's
// share/vantage beside its bin folder; else assets/ in the working folder or the source tree)
// and the per-user data folder.
#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace vantage {

class Assets {
public:
    /// The assets folder in use.
    static std::filesystem::path Root();
    static void SetRoot(const std::filesystem::path& root);
    /// assets/<relative>; no check that it exists.
    static std::filesystem::path Path(const std::string& relative);
    static std::filesystem::path ScenePath(const std::string& sceneName);
    static std::filesystem::path TemplatePath(const std::string& templateName);
    /// True for a relative path that stays inside the assets folder ("..", absolute paths and
    /// empty names are refused).
    static bool IsSafeRelative(const std::string& relative);
    /// Reads a whole file; false when it cannot be read.
    static bool ReadText(const std::filesystem::path& path, std::string& out);
    /// Parses the JSON asset at a relative path (cached: records are read-only); "" or what was
    /// wrong.
    static std::string LoadJson(const std::string& relative, nlohmann::json& out);
};

/// The per-user data folder: --data-dir, else $XDG_DATA_HOME/vantage, else
/// ~/.local/share/vantage. Created on first use.
class DataFolder {
public:
    static std::filesystem::path Path();
    static void Set(const std::filesystem::path& path);
};

}  // namespace vantage
