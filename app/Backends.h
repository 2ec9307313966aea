#pragma once
// The platform modules the game runs on, chosen once: a window, GL drawing, sound and device
// input for play; null drawing, a silent device and scripted input for --headless and tests.
// Physics is always real.
#include <memory>
#include <string>

namespace vantage::app {

struct Options;

class Backends {
public:
    /// Creates and adds every system to the current runtime. False with a reason when play
    /// needs a display that cannot be opened.
    static std::unique_ptr<Backends> Create(const Options& options, std::string& error);
    virtual ~Backends() = default;
    virtual bool SaveScreenshot(const std::string& path, std::string& error) = 0;
    /// Whether frames should follow the wall clock (a window) or a fixed step (headless).
    virtual bool RealTime() const = 0;
    /// The display's refresh rate in hertz (0 when unknown or headless) and whether the window's
    /// swap was asked to wait for it: what the frame pacing starts from.
    virtual int DisplayRefreshRate() const = 0;
    virtual bool VsyncAsked() const = 0;
};

/// Registers the scene-file types of every module.
void RegisterAllTypes();
/// Reads the content every scene relies on (the weapons file) and installs the game's hooks
/// into the engine. False with the reason for content the game refuses.
bool LoadSharedContent(std::string& error);

}  // namespace vantage::app
