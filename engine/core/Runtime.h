#pragma once
// The runtime: world, clock, scheduler, main-thread queue and the systems, stepped one frame at a
// time. Exactly one is current; game code reaches it through Runtime::Get().
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace vantage {

class System;

class Runtime {
public:
    /// Becomes the current runtime (the previous one is restored when this one ends).
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static Runtime* Current();

    World& GetWorld() { return world_; }
    Clock& GetClock() { return clock_; }
    Scheduler& GetScheduler() { return scheduler_; }
    MainThreadQueue& Queue() { return queue_; }

    /// The runtime does not own systems; each must outlive its registration.
    void AddSystem(System* system);
    void RemoveSystem(System* system);
    const std::vector<System*>& Systems() const { return systems_; }
    template <typename T>
    T* FindSystem() const {
        for (System* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    /// One whole frame with `realDeltaSeconds` of real time (clamped to the maximum).
    void Frame(float realDeltaSeconds);
    /// Frames until `seconds` of real time have passed, each `frameSeconds` long.
    void RunFor(float seconds, float frameSeconds);
    void RunFrames(int frames, float frameSeconds);

    /// Asks the frame loop to end after this frame (the app's quit).
    void RequestQuit(int exitCode = 0);
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

    /// Tells the systems and destroys every object that does not survive scene loads.
    void UnloadSceneObjects();

private:
    /// Calls `phase` on each system of a copy of the list (a system may add or remove systems);
    /// the copy's buffer is kept from frame to frame.
    template <typename Phase>
    void EachSystem(Phase phase) {
        frameSystems_.assign(systems_.begin(), systems_.end());
        for (System* s : frameSystems_) phase(*s);
    }

    Runtime* previous_;
    Clock clock_;
    World world_;
    Scheduler scheduler_;
    MainThreadQueue queue_;
    std::vector<System*> systems_;
    std::vector<System*> frameSystems_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
};

}  // namespace vantage
