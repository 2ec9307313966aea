#pragma once
// Events from SDL's queue (the window's keyboard, mouse, touch and quit events) and the game
// controllers, which it opens as they are plugged in. Use it only while SDL's video is up.
#include <SDL.h>

#include <vector>

#include "engine/input/InputSource.h"

namespace vantage {

class SdlInputSource : public InputSource {
public:
    SdlInputSource();
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    /// Controller-added events are rewritten to carry the controller's instance id (the same id
    /// its axis, button and removed events carry), not SDL's device index.
    void Poll(std::vector<SDL_Event>& out) override;
    /// Leaves the desktop mouse's events out (moves, buttons, wheel, entering and leaving the
    /// window): a run that a script plays, or that takes its own picture, must not depend on
    /// where the desktop's pointer happens to rest.
    void LeaveOutMouse(bool leaveOut) { leaveOutMouse_ = leaveOut; }

private:
    bool controllers_ = false;
    bool leaveOutMouse_ = false;
    std::vector<SDL_GameController*> open_;
};

}  // namespace vantage
