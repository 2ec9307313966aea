#pragma once
// The few operating-system services the game asks for: opening an outside address, quitting,
// the installer that delivered the game, and the screen's density.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantage {

class Platform {
public:
    /// Opens an http or https address with xdg-open, started without a shell. Anything else
    /// is refused with a warning. False when refused or the launcher could not be started.
    static bool OpenURL(const std::string& url);
    /// True for an http(s) address without blanks or control characters.
    static bool IsOpenableUrl(const std::string& url);

    /// What starts a program: argv[0] is the program, looked up in PATH. Tests and --headless
    /// replace it; an empty function restores the real one.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;
    static void SetLauncher(Launcher launcher);
};

class Application {
public:
    /// Ends the frame loop after this frame.
    static void Quit();
    /// The identifier of the store that installed the game ("installer.name" of the
    /// configuration); empty when it was not installed by a store.
    static std::string InstallerName();
};

/// The display's density. Named apart from the render module's Screen (its size in pixels).
class Display {
public:
    static constexpr float kDefaultDpi = 160.0f;
    /// Dots per inch of the first display; 160 when there is no display or it reports 0.
    static float Dpi();
    /// Pixels per density-independent pixel: Dpi() / 160.
    static float DensityScale() { return Dpi() / kDefaultDpi; }
    /// Replaces what the display reports (tests; a value of 0 still reads as 160).
    static void SetDpiOverride(std::optional<float> dpi);
};

}  // namespace vantage
