#pragma once
// Polls the input sources at the start of every frame, updates the input state (and so the
// per-frame edges that Input reports), and hands every event to the listeners: the window
// (resize), the widget toolkit (pointer and text) and anything else that wants raw events,
// without input depending on them. A quit event asks the runtime to quit.
#include <SDL_events.h>

#include <functional>
#include <vector>

#include "engine/core/OrderedCalls.h"
#include "engine/core/System.h"
#include "engine/input/InputSource.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedInput.h"

namespace vantage {

class InputSystem : public System {
public:
    /// Becomes the system that Input reads (the previous one is restored when this one ends).
    /// The scripted source is always polled; add an SdlInputSource when a window exists.
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// Before every other system: the frame sees this frame's input.
    int Order() const override { return -1000; }
    void OnFrameStart() override;

    /// Not owned; polled after the sources added before it, before the scripted one.
    void AddSource(InputSource* source);
    void RemoveSource(InputSource* source);
    /// The script runner's input, applied at the next frame start.
    ScriptedInput& Scripted() { return scripted_; }

    using Listener = std::function<void(const SDL_Event&)>;
    /// Called for every event, real or scripted, in arrival order. Returns an id for removal.
    int AddEventListener(Listener listener);
    void RemoveEventListener(int id);

    /// The window's size in pixels; window resize events keep it up to date afterwards.
    void SetScreenSize(int width, int height);

    const InputState& State() const { return state_; }
    InputState& State() { return state_; }
    /// The system Input reads, or nullptr.
    static InputSystem* Current();

private:
    InputState state_;
    ScriptedInput scripted_;
    std::vector<InputSource*> sources_;
    std::vector<InputSource*> polling_;  // the frame's copy of sources_, kept
    OrderedCalls<Listener> listeners_;
    std::vector<SDL_Event> events_;
    int nextListenerId_ = 1;
    InputSystem* previous_;
};

}  // namespace vantage
