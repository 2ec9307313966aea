#pragma once
// The program around the game: the runtime and its systems, the backends chosen by the flags,
// the settings store in the data folder, and the frame loop.
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/Store.h"

namespace vantage::app {

class Backends;

class Game {
public:
    /// The exit code of a scripted or --frames run that otherwise passed but whose store writes
    /// could not all be saved.
    static constexpr int kExitWritesLost = 3;

    explicit Game(Options options);
    ~Game();

    /// Everything: set-up, then the script, the content check or the frame loop. The exit code.
    int Run();

    // For the script runner.
    Runtime& GetRuntime() { return runtime_; }
    SceneManager& Scenes() { return scenes_; }
    Store& GetStore() { return *store_; }
    Backends& GetBackends() { return *backends_; }
    /// One frame at the fixed (or measured) frame time.
    void Step();
    float FrameTime() const { return frameTime_; }
    /// Non-empty once a scene file was refused during play (the app then exits 2).
    const std::string& ContentFailure() const { return contentFailure_; }
    /// Saves the last frame drawn; false with a reason when nothing is drawn (headless).
    bool SaveScreenshot(const std::string& path, std::string& error);
    bool Headless() const { return options_.headless; }

private:
    bool SetUp(std::string& error);
    void ApplyPrefs();
    int Loop();
    int CheckContent();
    /// Lets the objects go, makes the last commit and turns lost writes into the exit code.
    int Finish(int code);

    Options options_;
    Runtime runtime_;
    SceneManager scenes_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Backends> backends_;
    float frameTime_ = 1.0f / 60.0f;
    std::string contentFailure_;
};

}  // namespace vantage::app
