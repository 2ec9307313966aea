#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>

namespace vantage::app {

namespace {
bool IsInt(const std::string& s) {
    long long v;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}
bool IsFloat(const std::string& s) {
    if (s.empty()) return false;
    try {
        size_t used = 0;
        std::stof(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}
}  // namespace

std::optional<PrefSetting> ParsePref(const std::string& text, std::string& error) {
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "expected KEY=VALUE or KEY:TYPE=VALUE, got \"" + text + "\"";
        return std::nullopt;
    }
    PrefSetting p;
    std::string left = text.substr(0, eq);
    p.value = text.substr(eq + 1);
    const size_t colon = left.rfind(':');
    if (colon != std::string::npos) {
        p.type = left.substr(colon + 1);
        left = left.substr(0, colon);
        if (p.type != "int" && p.type != "float" && p.type != "string") {
            error = "unknown type \"" + p.type + "\" (int, float or string)";
            return std::nullopt;
        }
        if (p.type == "int" && !IsInt(p.value)) {
            error = "\"" + p.value + "\" is not a whole number";
            return std::nullopt;
        }
        if (p.type == "float" && !IsFloat(p.value)) {
            error = "\"" + p.value + "\" is not a number";
            return std::nullopt;
        }
    } else {
        p.type = IsInt(p.value) ? "int" : IsFloat(p.value) ? "float" : "string";
    }
    if (left.empty()) {
        error = "empty key in \"" + text + "\"";
        return std::nullopt;
    }
    p.key = left;
    return p;
}

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App cli{"Vantage: a first-person sniper game", "vantage"};
    std::vector<std::string> prefs;
    unsigned long long seed = 0;
    float frameTime = 0;
    long long frames = 0;
    cli.add_flag("--headless", o.headless, "No window and no sound device; a fixed frame time");
    cli.add_option("--script", o.script, "Play a script of steps (see docs/scripts.md)")->check(CLI::ExistingFile);
    cli.add_option("--scene", o.scene, "Start in this scene instead of the splash");
    cli.add_option("--pref", prefs, "Pre-set a stored key: KEY=VALUE or KEY:TYPE=VALUE (repeatable)");
    auto* seedOpt = cli.add_option("--seed", seed, "Fix every random draw");
    auto* ftOpt = cli.add_option("--frame-time", frameTime, "Fixed frame time in seconds")->check(CLI::Range(0.0001f, 0.1f));
    auto* framesOpt = cli.add_option("--frames", frames, "Quit after this many frames")->check(CLI::PositiveNumber);
    cli.add_option("--screenshot", o.screenshot, "Save the last frame drawn as PNG on quit");
    cli.add_option("--data-dir", o.dataDir, "Folder of the settings store, log and caches");
    cli.add_flag("--check-content", o.checkContent, "Load every scene and template and check the content contracts");
    cli.add_flag("--fullscreen", o.fullscreen, "Start full screen");
    cli.add_option("--width", o.width, "Window width")->check(CLI::Range(320, 7680));
    cli.add_option("--height", o.height, "Window height")->check(CLI::Range(200, 4320));
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << cli.help();
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::cerr << "vantage: " << e.what() << "\n\n" << cli.help();
        exitCode = 2;
        return std::nullopt;
    }
    for (const auto& text : prefs) {
        std::string error;
        auto p = ParsePref(text, error);
        if (!p) {
            std::cerr << "vantage: --pref: " << error << "\n\n" << cli.help();
            exitCode = 2;
            return std::nullopt;
        }
        o.prefs.push_back(*p);
    }
    if (seedOpt->count()) o.seed = seed;
    if (ftOpt->count()) o.frameTime = frameTime;
    if (framesOpt->count()) o.frames = frames;
    exitCode = 0;
    return o;
}

}  // namespace vantage::app
