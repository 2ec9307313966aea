#pragma once
// Where input events come from: SDL's event queue, or a script. Both hand over SDL_Events, so
// the input state and every listener treat real and scripted input alike.
#include <SDL_events.h>

#include <vector>

namespace vantage {

class InputSource {
public:
    virtual ~InputSource() = default;
    /// Appends the events that arrived since the last call.
    virtual void Poll(std::vector<SDL_Event>& out) = 0;
};

}  // namespace vantage
