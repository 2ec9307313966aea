/*
 * Steps the game frame by frame and tracks which runtime is current. Frame drains the queue,
 * advances the clock and catches physics up in fixed steps, then runs updates, routines and late
 * updates, with system hooks between phases. Destroyed objects are flushed before the
 * end-of-frame, draw and commit hooks, so those see the world after the flush.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/System.h"

namespace vantage {

namespace {
Runtime* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 16;
}  // namespace

Runtime::Runtime() : previous_(current), scheduler_(clock_) { current = this; }

Runtime::~Runtime() {
    // The world is cleared while this runtime is still current, so code run by the teardown can
    // still call Get().
    world_.Clear();
    current = previous_;
}

Runtime& Runtime::Get() {
    if (!current) throw std::logic_error("no runtime is running");
    return *current;
}

Runtime* Runtime::Current() { return current; }

void Runtime::AddSystem(System* system) {
    if (!system || std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    systems_.push_back(system);
    // Stable, so systems of equal order keep the order they were added in.
    std::stable_sort(systems_.begin(), systems_.end(),
                     [](System* a, System* b) { return a->Order() < b->Order(); });
}

void Runtime::RemoveSystem(System* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Runtime::Frame(float realDeltaSeconds) {
    Clock& c = clock_;
    ++c.frameCount;
    queue_.Drain();
    EachSystem([](System& s) { s.OnFrameStart(); });

    const float real = std::clamp(realDeltaSeconds, 0.0f, c.maximumDeltaTime);
    c.unscaledDeltaTime = real;
    c.deltaTime = real * c.EffectiveTimeScale();
    c.unscaledTime += real;
    c.time += c.deltaTime;

    // Physics follows scaled time in whole fixed steps.
    if (c.fixedDeltaTime > 0) {
        int steps = 0;
        // With a step of 0.02 and 0.05 of time to cover, two steps run and 0.01 carries over; the
        // small tolerance keeps rounding from delaying a step that is due.
        while (c.fixedTime + c.fixedDeltaTime <= c.time + 1e-7 && steps < kMaxFixedStepsPerFrame) {
            c.fixedTime += c.fixedDeltaTime;
            world_.FixedUpdateAll();
            EachSystem([&](System& s) { s.OnFixedStep(c.fixedDeltaTime); });
            ++steps;
        }
        if (steps == kMaxFixedStepsPerFrame) c.fixedTime = c.time;  // drop the backlog
    }

    world_.StartPending();
    world_.UpdateAll();
    scheduler_.Tick();
    EachSystem([](System& s) { s.OnAfterUpdate(); });
    world_.LateUpdateAll();
    EachSystem([](System& s) { s.OnLateFrame(); });
    world_.FlushDestroyed();
    EachSystem([](System& s) { s.OnEndOfFrame(); });
    EachSystem([](System& s) { s.OnDraw(); });
    EachSystem([](System& s) { s.OnFrameCommitted(); });
}

void Runtime::RunFor(float seconds, float frameSeconds) {
    if (frameSeconds <= 0) return;
    // Rounds to the nearest whole frame: 1 s at 0.3 s a frame runs 3.
    const int frames = int(seconds / frameSeconds + 0.5f);
    RunFrames(frames, frameSeconds);
}

void Runtime::RunFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Frame(frameSeconds);
}

void Runtime::RequestQuit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

void Runtime::UnloadSceneObjects() {
    // Walks its own copy, because EachSystem would refill the buffer that a phase calling this may
    // still be iterating.
    for (System* s : std::vector<System*>(systems_)) s->OnSceneUnloading();
    world_.UnloadScene();
}

}  // namespace vantage
