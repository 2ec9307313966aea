#pragma once
// The player's own options of the platform (controls, display, sound levels, accessibility),
// kept in options.json in the data folder, apart from the game's settings store. Every change
// goes through Edit: values are kept inside their ranges, listeners hear of it at once, and the
// file is written by Save (the program saves at the end of a frame that changed something).
//
// A missing file gives the defaults. A file that is not JSON is moved aside (options.json.damaged-
// <time>) with a warning, and the defaults are used; a single value of the wrong type or out of
// range is replaced by its default with a warning naming it, the others are kept.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vantage {

enum class DisplayMode { Windowed, Fullscreen, Borderless };
enum class CrosshairStyle { Cross, Dot, CrossAndDot };

struct PlayerOptions {
    // ---- controls ----
    /// Multiplies the look rates of the mouse and of touch drags (0.1..5).
    float mouseSensitivity = 1;
    /// Multiplies the look rate while the scope is up, on top of the scope's own field of view
    /// (a stronger zoom turns slower by the same factor, so each zoom level feels alike).
    float scopeSensitivity = 1;
    bool invertY = false;
    /// The stick's look rate and its own vertical invert.
    float gamepadSensitivity = 1;
    bool gamepadInvertY = false;
    /// True: the scope is up while the zoom control is held; false: each press toggles it.
    bool holdToZoom = false;
    /// Action name ("Fire") to control name ("Mouse Left", "R"); an absent action keeps its
    /// default. The input layer knows the names (engine/input/Bindings.h).
    std::map<std::string, std::string> bindings;

    // ---- display ----
    DisplayMode displayMode = DisplayMode::Windowed;
    /// Window size in windowed mode, and the screen mode in fullscreen; 0×0 fits the display.
    int width = 0;
    int height = 0;
    bool vsync = true;
    /// Frames per second at most; 0 for no cap. One of kFrameCaps.
    int frameCap = 0;
    /// Horizontal field of view in degrees as it would be on a 16:9 screen (60..100); the
    /// scope's own views are not changed.
    float fieldOfView = 90;
    /// Size of the mission's on-screen display (0.75..1.25); menus always fit the window.
    float uiScale = 1;
    /// The graphics quality level the program starts at (0 Low, 1 Medium, 2 High); the level
    /// chosen last in the game, wherever it was chosen.
    int quality = 1;

    // ---- sound (0..1) ----
    float masterVolume = 1;
    float effectsVolume = 1;
    float musicVolume = 1;

    // ---- accessibility ----
    CrosshairStyle crosshairStyle = CrosshairStyle::Cross;
    /// "#RRGGBB".
    std::string crosshairColor = "#FFFFFF";
    /// 0.5..2 times the crosshair's own size.
    float crosshairSize = 1;
    /// A mission pauses when the window loses the focus.
    bool pauseOnFocusLoss = true;

    static constexpr int kFrameCaps[] = {0, 30, 60, 120, 144};

    /// The field of view as the vertical angle a camera takes (degrees).
    float VerticalFieldOfView() const;
    /// Every value inside its range (a frame cap not in kFrameCaps becomes the next one up).
    void Clamp();
    bool operator==(const PlayerOptions&) const = default;
};

/// Colour-blind-safe crosshair colours, in the order the options screen offers them.
struct CrosshairPreset {
    const char* name;
    const char* color;
};
const std::vector<CrosshairPreset>& CrosshairPresets();

class OptionsStore {
public:
    static const PlayerOptions& Current();
    /// Changes the options (kept in range), tells the listeners, and marks them for saving.
    static void Edit(const std::function<void(PlayerOptions&)>& change);
    /// Replaces every option (kept in range), as Edit does.
    static void Replace(const PlayerOptions& options);

    /// Called after every change with the new options. Returns an id for RemoveListener.
    using Listener = std::function<void(const PlayerOptions&)>;
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    /// Reads `file` as the current options (no listener is told) and saves to it from then on.
    /// Warnings of what could not be used go to the log and are returned.
    static std::vector<std::string> Attach(const std::filesystem::path& file);
    /// Writes the options when they changed since they were read or last saved. False with the
    /// reason in the log when the file cannot be written (the options stay as they are).
    static bool Save();
    /// Defaults, no file, no listeners (tests).
    static void Reset();

    /// The options a file holds; warnings for what was not usable; `damaged` true when the file
    /// exists but is not a JSON object. Changes nothing.
    static PlayerOptions Read(const std::filesystem::path& file, std::vector<std::string>& warnings,
                              bool* damaged = nullptr);
    static bool Write(const std::filesystem::path& file, const PlayerOptions& options, std::string& error);
};

}  // namespace vantage
