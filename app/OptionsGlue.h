#pragma once
// Puts the player's options (engine/services/PlayerOptions.h) into force: the window's mode,
// size and vsync, the sound levels, the HUD's scale, pausing on focus loss and the graphics
// quality the program starts at; each change applies at once. It also keeps the options' quality in step with the level in
// force (the game's own settings panel sets the level too) and saves the options at the end of
// a frame that changed them.
#include <optional>

#include "engine/core/System.h"
#include "engine/services/PlayerOptions.h"

namespace vantage {
class AudioSystem;
class Window;
}  // namespace vantage

namespace vantage::app {

class OptionsGlue : public System {
public:
    /// `window` may be null (headless). Applies the current options once.
    OptionsGlue(Window* window, AudioSystem& audio);
    ~OptionsGlue() override;
    OptionsGlue(const OptionsGlue&) = delete;
    OptionsGlue& operator=(const OptionsGlue&) = delete;

    int Order() const override { return 950; }  // after drawing's late work, before the store commits
    void OnFrameCommitted() override;

private:
    void Apply(const PlayerOptions& options, bool first);

    Window* window_;
    AudioSystem& audio_;
    PlayerOptions applied_;
    int listener_ = 0;
};

/// The frame-rate cap the frame loop keeps to (FramePacer::SetCap): the --frame-cap flag when
/// given, else the player's cap; nullopt (the player's "unlimited") leaves the pacer its default.
std::optional<double> FrameRateCap(const std::optional<double>& flag);

}  // namespace vantage::app
