#pragma once
// A runtime with an input system, stepped one fixed frame at a time.
#include <SDL_events.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"

namespace vantage::testing {

/// Hands out events as SDL's queue would, for device behaviour a script does not produce.
class FakeDevice : public InputSource {
public:
    void Poll(std::vector<SDL_Event>& out) override {
        out.insert(out.end(), pending.begin(), pending.end());
        pending.clear();
    }
    std::vector<SDL_Event> pending;
};

class InputWorld {
public:
    InputWorld() { runtime.AddSystem(&input); }
    void Frame() { runtime.Frame(1.0f / 60.0f); }
    ScriptedInput& script() { return input.Scripted(); }

    Runtime runtime;
    InputSystem input;
};

}  // namespace vantage::testing
