/*
 * Runs the input part of each frame: clear the old edges, gather events from the added sources and
 * then the script, and pass them one by one to the state and the listeners. Instances form a chain
 * through previous_, with a new one taking over Current() from the one before.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace vantage {

namespace {
InputSystem* current = nullptr;
}

InputSystem::InputSystem() : previous_(current) {
    scripted_.SetScreenSize(state_.ScreenSize());
    current = this;
}

InputSystem::~InputSystem() {
    if (current == this) current = previous_;
}

InputSystem* InputSystem::Current() { return current; }

void InputSystem::AddSource(InputSource* source) {
    if (source && std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void InputSystem::RemoveSource(InputSource* source) { std::erase(sources_, source); }

int InputSystem::AddEventListener(Listener listener) { return listeners_.Add(nextListenerId_, std::move(listener), 0); }

void InputSystem::RemoveEventListener(int id) { listeners_.Remove(id); }

void InputSystem::SetScreenSize(int width, int height) {
    state_.SetScreenSize(width, height);
    scripted_.SetScreenSize(state_.ScreenSize());
}

void InputSystem::OnFrameStart() {
    state_.BeginFrame();
    events_.clear();
    polling_.assign(sources_.begin(), sources_.end());  // a source may add or remove sources
    for (InputSource* s : polling_) s->Poll(events_);
    scripted_.Poll(events_);
    for (const SDL_Event& e : events_) {
        // The state goes first, so a listener that queries it already sees this event applied.
        state_.Apply(e);
        if (e.type == SDL_QUIT)
            if (Runtime* r = Runtime::Current()) r->RequestQuit();
        // A listener may add or remove listeners; this event goes to those present when it came.
        listeners_.Run(e);
    }
    // A resize event may have changed the size, and scripted touches must be divided by the same
    // size the state multiplies by.
    scripted_.SetScreenSize(state_.ScreenSize());
}

}  // namespace vantage
