/*
 * Turns argv into an Options value, or into a message on stderr and an exit code. CLI11 fills most
 * fields directly, while --pref, --seed, --frame-time, --frames and --frame-cap arrive as text and
 * are converted after cli.parse succeeds. The first refused value ends the work with exit code 2.
 * ParsePref settles the type of a stored key on its own, so it can be called without the rest of
 * the command line.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <limits>

#include "app/NumberArgs.h"

namespace vantage::app {

namespace {
// A pref typed or recognised as int must fit these 32-bit bounds, though ParseWhole itself works
// in 64 bits.
constexpr long long kIntMin = std::numeric_limits<int32_t>::min();
constexpr long long kIntMax = std::numeric_limits<int32_t>::max();
constexpr double kFloatMax = std::numeric_limits<float>::max();

/// Digits, maybe after a minus: a whole number of any size.
bool LooksWhole(const std::string& s) {
    // The index where the digits must start. A lone "-" has size 1, which is not above 1, so it is
    // no whole number.
    const size_t digits = !s.empty() && s[0] == '-' ? 1 : 0;
    return s.size() > digits && s.find_first_not_of("0123456789", digits) == std::string::npos;
}
bool IsInt(const std::string& s) { return ParseWhole(s, kIntMin, kIntMax).has_value(); }
bool IsFloat(const std::string& s) { return ParseFinite(s, -kFloatMax, kFloatMax).has_value(); }
}  // namespace

std::optional<PrefSetting> ParsePref(const std::string& text, std::string& error) {
    // The first '=' splits, so a value may hold more of them: "a=b=c" is key "a" with value "b=c".
    const size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        error = "expected KEY=VALUE or KEY:TYPE=VALUE, got \"" + text + "\"";
        return std::nullopt;
    }
    PrefSetting p;
    std::string left = text.substr(0, eq);
    p.value = text.substr(eq + 1);
    // The last colon before the '=' marks the type, so a key with colons works when its type is
    // written out: "a:b:int=5" is key "a:b". Without the type, "a:b=5" is refused, because "b" is
    // taken for one.
    const size_t colon = left.rfind(':');
    const bool typed = colon != std::string::npos;
    if (typed) {
        p.type = left.substr(colon + 1);
        left = left.substr(0, colon);
    }
    // ":int=5" passes the earlier test on the '=' and still has no key once the type is cut off.
    if (left.empty()) {
        error = "empty key in \"" + text + "\"";
        return std::nullopt;
    }
    p.key = left;
    const std::string where = p.key + ": ";
    if (typed) {
        if (p.type != "int" && p.type != "float" && p.type != "string") {
            error = where + "unknown type \"" + p.type + "\" (int, float or string)";
            return std::nullopt;
        }
        // A written type is checked against the value, except that "string" takes any text, the
        // empty one included.
        if (p.type == "int" && !IsInt(p.value)) {
            error = where + "\"" + p.value + "\" is not " + WholeRange(kIntMin, kIntMax);
            return std::nullopt;
        }
        if (p.type == "float" && !IsFloat(p.value)) {
            error = where + "\"" + p.value + "\" is not a finite number of 32-bit float range";
            return std::nullopt;
        }
    } else if (LooksWhole(p.value) && !IsInt(p.value)) {
        // A whole number the store's integers cannot hold: storing it as anything else would
        // not be what was asked for.
        error = where + "\"" + p.value + "\" does not fit a stored whole number (" + WholeRange(kIntMin, kIntMax) +
                "); write " + p.key + ":string=" + p.value + " to store it as text";
        return std::nullopt;
    } else {
        // Int is tried first because whole numbers also pass as floats: "5" becomes int, "5.0" and
        // "1e3" float, and "abc", "+5" or an empty value string.
        p.type = IsInt(p.value) ? "int" : IsFloat(p.value) ? "float" : "string";
    }
    return p;
}

std::optional<Options> ParseOptions(int argc, char** argv, int& exitCode) {
    Options o;
    CLI::App cli{"Vantage: a first-person sniper game", "vantage"};
    std::vector<std::string> prefs;
    // Numbers are taken as text and checked here: CLI11 lets an overflowing count or a nan
    // through.
    std::string seed, frameTime, frames;
    cli.add_flag("--headless", o.headless, "No window and no sound device; a fixed frame time");
    cli.add_option("--script", o.script, "Play a script of steps (see docs/scripts.md)")->check(CLI::ExistingFile);
    cli.add_option("--scene", o.scene, "Start in this scene instead of the splash");
    cli.add_option("--pref", prefs, "Pre-set a stored key: KEY=VALUE or KEY:TYPE=VALUE (repeatable)");
    auto* seedOpt = cli.add_option("--seed", seed, "Fix every random draw");
    auto* ftOpt = cli.add_option("--frame-time", frameTime, "Fixed frame time in seconds (0.0001..0.1)");
    auto* framesOpt = cli.add_option("--frames", frames, "Quit after this many frames (1.." + std::to_string(kMaxFrames) + ")");
    cli.add_option("--screenshot", o.screenshot, "Save the last frame drawn as PNG on quit");
    cli.add_option("--data-dir", o.dataDir, "Folder of the settings store, log and caches");
    cli.add_flag("--check-content", o.checkContent, "Load every scene and template and check the content contracts");
    cli.add_flag("--fullscreen", o.fullscreen, "Start full screen");
    auto* widthOpt = cli.add_option("--width", o.width, "Window width (default: the options' size, else fit the display)")
                         ->check(CLI::Range(320, 7680));
    auto* heightOpt = cli.add_option("--height", o.height, "Window height")->check(CLI::Range(200, 4320));
    // Width and height only make sense as a pair, so giving one without the other is a parse error
    // and ends with exit code 2.
    widthOpt->needs(heightOpt);
    heightOpt->needs(widthOpt);
    std::string frameCap;
    auto* capOpt = cli.add_option("--frame-cap", frameCap,
                                  "Most frames a second in a window (0..1000), 0 for no cap; by default the display's rate where vsync does not hold");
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
    // Prefs keep their command-line order, and a key given twice stays in the list twice.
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
    // Returns nullopt itself, so a caller can print, set the exit code and leave with a single
    // return statement.
    auto refuse = [&](const std::string& flag, const std::string& value, const std::string& want) {
        std::cerr << "vantage: " << flag << ": \"" << value << "\" is not " << want << "\n\n" << cli.help();
        exitCode = 2;
        return std::nullopt;
    };
    // count() tells a given flag from an absent one; an absent one leaves its optional empty, so
    // later code can see that nothing was asked for.
    if (seedOpt->count()) {
        o.seed = ParseUnsigned(seed);
        if (!o.seed) return refuse("--seed", seed, "a whole number of 0..18446744073709551615");
    }
    if (ftOpt->count()) {
        auto t = ParseFinite(frameTime, 0.0001, 0.1);
        if (!t) return refuse("--frame-time", frameTime, NumberRange(0.0001, 0.1));
        o.frameTime = float(*t);
    }
    if (framesOpt->count()) {
        o.frames = ParseWhole(frames, 1, kMaxFrames);
        if (!o.frames) return refuse("--frames", frames, WholeRange(1, kMaxFrames));
    }
    if (capOpt->count()) {
        // 0 is inside the range and gets stored, which keeps "no cap" distinct from a flag that
        // was not given.
        o.frameCap = ParseFinite(frameCap, 0, 1000);
        if (!o.frameCap) return refuse("--frame-cap", frameCap, NumberRange(0, 1000));
    }
    exitCode = 0;
    return o;
}

}  // namespace vantage::app
