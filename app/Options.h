#pragma once
// The command line of `vantage`.
#include <optional>
#include <string>
#include <vector>

namespace vantage::app {

struct PrefSetting {
    std::string key;
    std::string type;  // "int", "float" or "string"
    std::string value;
};

struct Options {
    bool headless = false;
    std::string script;
    std::string scene;
    std::vector<PrefSetting> prefs;
    std::optional<unsigned long long> seed;
    std::optional<float> frameTime;
    std::optional<long long> frames;
    /// Frames a second at most in a window (0: no cap); unset, the pacing follows the display.
    std::optional<double> frameCap;
    std::string screenshot;
    std::string dataDir;
    bool checkContent = false;
    bool fullscreen = false;
    /// 0: the player's options, else a window that fits the display.
    int width = 0;
    int height = 0;
};

/// Parses the arguments. On a bad flag prints usage to stderr and returns nullopt with
/// `exitCode` 2; on --help prints usage and returns nullopt with `exitCode` 0.
std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode);

/// "KEY=VALUE" (type from the value's form: whole number, decimal number, else text) or
/// "KEY:TYPE=VALUE" with TYPE int, float or string. Empty key is refused.
std::optional<PrefSetting> ParsePref(const std::string& text, std::string& error);

}  // namespace vantage::app
