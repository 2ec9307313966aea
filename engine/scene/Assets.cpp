/*
 * Finds the assets and data folders, turns names into paths under them, and reads text and JSON.
 * Both roots are function-local statics that stay empty until first asked for or set, so a Set
 * call made before first use replaces the search. LoadJson joins the pieces: it checks the
 * relative path, reads the file, parses it and caches the result.
 */
#include "engine/scene/Assets.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace vantage {

namespace fs = std::filesystem;

namespace {
fs::path& AssetRoot() {
    static fs::path root;
    return root;
}
fs::path& DataRoot() {
    static fs::path root;
    return root;
}

// An installed program's content: PREFIX/share/vantage beside PREFIX/bin/vantage.
fs::path InstalledAssets() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    // Two steps up from the program file: /usr/bin/vantage gives /usr/share/vantage.
    const fs::path share = exe.parent_path().parent_path() / "share" / "vantage";
    return fs::is_directory(share / "scenes", ec) ? share : fs::path();
}

fs::path FindAssets() {
    // A non-empty variable wins without a check that the folder exists.
    if (const char* env = std::getenv("VANTAGE_ASSETS"); env && *env) return env;
    if (fs::path installed = InstalledAssets(); !installed.empty()) return installed;
    std::error_code ec;
    // Made absolute so that a later change of working folder does not move the assets.
    if (fs::is_directory("assets/scenes", ec)) return fs::absolute("assets", ec);
#ifdef VANTAGE_SOURCE_DIR
    if (fs::is_directory(fs::path(VANTAGE_SOURCE_DIR) / "assets", ec))
        return fs::path(VANTAGE_SOURCE_DIR) / "assets";
#endif
    return "assets";
}
}  // namespace

fs::path Assets::Root() {
    // Empty means not chosen yet, so the search runs once; setting an empty root makes the next
    // call search again.
    if (AssetRoot().empty()) AssetRoot() = FindAssets();
    return AssetRoot();
}

void Assets::SetRoot(const fs::path& root) { AssetRoot() = root; }

fs::path Assets::Path(const std::string& relative) { return Root() / relative; }
fs::path Assets::ScenePath(const std::string& sceneName) { return Root() / "scenes" / (sceneName + ".json"); }
fs::path Assets::TemplatePath(const std::string& name) { return Root() / "templates" / (name + ".json"); }

bool Assets::IsSafeRelative(const std::string& relative) {
    if (relative.empty() || relative.find('\0') != std::string::npos) return false;
    const fs::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    // Whole path parts are compared: "a/../b" is refused though it would stay inside, while "a..b"
    // passes.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

bool Assets::ReadText(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !in.bad();
}

std::string Assets::LoadJson(const std::string& relative, nlohmann::json& out) {
    static std::map<std::string, nlohmann::json> cache;
    if (!IsSafeRelative(relative)) return "\"" + relative + "\" is not a path inside the assets";
    // The key includes the root, so after SetRoot the same relative name does not return the old
    // folder's file.
    const std::string key = Path(relative).string();
    if (auto it = cache.find(key); it != cache.end()) {
        out = it->second;
        return "";
    }
    std::string text;
    if (!ReadText(Path(relative), text)) return "no asset \"" + relative + "\"";
    nlohmann::json j;
    std::string error;
    if (!JsonText::Parse(text, j, error)) return "\"" + relative + "\" is not valid JSON (" + error + ")";
    // The cache takes its copy before j is moved into out. Failures return earlier and are not
    // cached, so a later call reads the file again.
    cache[key] = j;
    out = std::move(j);
    return "";
}

fs::path DataFolder::Path() {
    fs::path& root = DataRoot();
    if (root.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            root = fs::path(xdg) / "vantage";
        else if (const char* home = std::getenv("HOME"); home && *home)
            root = fs::path(home) / ".local" / "share" / "vantage";
        else
            root = fs::temp_directory_path() / "vantage";
    }
    std::error_code ec;
    // Runs on each call, so a folder deleted meanwhile is made again. Failure only logs a warning,
    // and the path is still returned.
    fs::create_directories(root, ec);
    if (ec) Log::Warningf("the data folder {} cannot be created: {}", root.string(), ec.message());
    return root;
}

void DataFolder::Set(const fs::path& path) { DataRoot() = path; }

}  // namespace vantage
