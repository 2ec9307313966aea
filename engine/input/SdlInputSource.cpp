/*
 * Drains SDL's event queue into the caller's list on each poll, opening and closing game
 * controllers along the way. The open handles live in one list, which the added and removed events
 * change and the destructor closes before it quits the controller subsystem.
 */
#include "engine/input/SdlInputSource.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace vantage {

SdlInputSource::SdlInputSource() {
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllers_) Log::Warningf("input: gamepads are unavailable: {}", SDL_GetError());
}

SdlInputSource::~SdlInputSource() {
    for (SDL_GameController* c : open_) SDL_GameControllerClose(c);
    if (controllers_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

namespace {

bool IsMouseEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL: return true;
        case SDL_WINDOWEVENT: return e.window.event == SDL_WINDOWEVENT_ENTER || e.window.event == SDL_WINDOWEVENT_LEAVE;
        default: return false;
    }
}

}  // namespace

void SdlInputSource::Poll(std::vector<SDL_Event>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (leaveOutMouse_ && IsMouseEvent(e)) continue;
        if (e.type == SDL_CONTROLLERDEVICEADDED) {
            // Here `which` is a device index, good only for opening. It is replaced by the
            // instance id below, and the event of a controller that cannot be opened is dropped.
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                Log::Warningf("input: a gamepad could not be opened: {}", SDL_GetError());
                continue;
            }
            open_.push_back(c);
            e.cdevice.which = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        } else if (e.type == SDL_CONTROLLERDEVICEREMOVED) {
            // A removed event already carries the instance id, so handles are matched by that. The
            // event is passed on even when none matches.
            auto it = std::find_if(open_.begin(), open_.end(), [&](SDL_GameController* c) {
                return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c)) == e.cdevice.which;
            });
            if (it != open_.end()) {
                SDL_GameControllerClose(*it);
                open_.erase(it);
            }
        }
        out.push_back(e);
    }
}

}  // namespace vantage
