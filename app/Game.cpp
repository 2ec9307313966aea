/*
 * Runs the whole program and turns what happened into an exit code. Run calls SetUp first, since
 * the other paths use store_ and backends_ without a test, then takes one of three ways: the
 * content check, a script, or a first scene followed by the frame loop. The last two end in an
 * optional screenshot and in Finish, which saves the store. A scene refused during play is passed
 * on through contentFailure_, and frameTime_ carries the length of each step to the runtime.
 */
#include "app/Game.h"

#include <cfloat>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/Backends.h"
#include "app/NumberArgs.h"
#include "app/FramePacer.h"
#include "app/OptionsGlue.h"
#include "app/ScriptRunner.h"
#include "app/StoreNotice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Assets.h"
#include "engine/scene/ContentChecks.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/PlayerOptions.h"
#include "game/shared/GameSound.h"

namespace vantage::app {

namespace fs = std::filesystem;

namespace {
constexpr const char* kFirstScene = "Splash";
// Objects that live for the whole run (remote configuration, the ad orchestrator), built before
// any scene when the first scene does not carry them itself.
constexpr const char* kServicesScene = "Services";
}

Game::Game(Options options) : options_(std::move(options)) {}

// Also runs after a SetUp that failed early, when store_ and backends_ may be null. The commit
// follows the clearing of the world so that it takes in what the objects write as they go.
Game::~Game() {
    // Objects go before the systems they use.
    runtime_.GetWorld().Clear();
    backends_.reset();
    if (store_) {
        store_->Commit();
        runtime_.RemoveSystem(store_.get());
    }
    // scenes_ is a member destroyed before runtime_, so the runtime must let go of its address
    // here.
    runtime_.RemoveSystem(&scenes_);
}

// The order matters: the data folder is set before the log, options and store paths are built from
// it, types are registered before content is read, and the options are attached before
// Backends::Create reads them.
bool Game::SetUp(std::string& error) {
    if (!options_.dataDir.empty()) DataFolder::Set(options_.dataDir);
    const fs::path data = DataFolder::Path();
    Log::AttachFile((data / "vantage.log").string());
    Log::Messagef("content from {}", Assets::Root().string());
    if (options_.seed) Random::Seed(*options_.seed);
    if (options_.frameTime) frameTime_ = *options_.frameTime;
    RegisterAllTypes();
    if (!LoadSharedContent(error)) return false;

    // The player's options live apart from the game's store.
    OptionsStore::Attach(data / "options.json");
    store_ = std::make_unique<Store>(data / "settings.db");
    game_sound::AdoptOptionsVolumes();  // a volume the player set in the file by hand counts
    runtime_.AddSystem(store_.get());
    runtime_.AddSystem(&scenes_);
    // Called during play, so it cannot return an error to Run. It keeps the message and asks to
    // quit; the loop ends after the current frame and Run prints the message.
    scenes_.onContentError = [this](const std::string& message) {
        contentFailure_ = message;
        runtime_.RequestQuit(2);
    };
    backends_ = Backends::Create(options_, error);
    if (!backends_) return false;
    StoreNotice::Create(*store_);
    return true;
}

// Called once the script has parsed or the first scene has been validated, so a run refused at
// that point leaves the stored keys as they were.
void Game::ApplyPrefs() {
    for (const auto& p : options_.prefs) {
        // ParsePref has checked the values' range.
        if (p.type == "int")
            store_->SetInt(p.key, int32_t(ParseWhole(p.value, INT32_MIN, INT32_MAX).value_or(0)));
        else if (p.type == "float")
            store_->SetFloat(p.key, float(ParseFinite(p.value, -FLT_MAX, FLT_MAX).value_or(0)));
        else
            store_->SetString(p.key, p.value);
    }
}

void Game::Step() {
    runtime_.Frame(frameTime_);
}

bool Game::SaveScreenshot(const std::string& path, std::string& error) {
    return backends_->SaveScreenshot(path, error);
}

// Goes on after a bad file, so one run reports problems from many. Validate throws, so a file adds
// at most one entry here. Returns 0 when nothing was found, else 1.
int Game::CheckContent() {
    std::vector<std::string> problems;
    std::error_code ec;
    for (const char* folder : {"scenes", "templates"}) {
        const fs::path dir = Assets::Path(folder);
        // A folder that does not exist is passed over and is no problem in itself.
        if (!fs::is_directory(dir, ec)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir, ec))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
        // Directory order is unspecified; sorting gives the report the same order on every
        // machine.
        std::sort(files.begin(), files.end());
        for (const auto& f : files) {
            const std::string name = f.stem().string();
            try {
                if (std::string(folder) == "scenes")
                    SceneLoader::Validate(name);
                else
                    Templates::Validate(name);
            } catch (const ContentError& e) {
                problems.push_back(e.what());
            }
        }
    }
    for (auto& v : ContentChecks::RunAll()) problems.push_back(std::move(v));
    for (const auto& p : problems) std::cout << p << "\n";
    std::cout << (problems.empty() ? "content: every check holds\n"
                                   : "content: " + std::to_string(problems.size()) + " problem(s)\n");
    return problems.empty() ? 0 : 1;
}

int Game::Loop() {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    long long frames = 0;
    // A given frame time turns the clock and the pacer off even when there is a window.
    const bool realTime = backends_->RealTime() && !options_.frameTime;
    // Fixed-step runs (headless, scripts, --frame-time) go as fast as they can.
    std::optional<FramePacer> pacer;
    bool firstFrameDrawn = false;
    if (realTime) {
        pacer.emplace(backends_->DisplayRefreshRate(), backends_->VsyncAsked());
    }
    while (!runtime_.QuitRequested()) {
        if (realTime) {
            const auto now = clock::now();
            // Measured from one frame's start to the next, so it includes the pacer's wait: starts
            // 16 ms apart give 0.016. `last` then serves as this frame's start for EndFrame.
            frameTime_ = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        RenderSystem* render = RenderSystem::Current();
        const int64_t drawnBefore = render ? render->FramesDrawn() : 0;
        Step();
        // A counter that goes from 41 to 42 means a picture was drawn; one that stays at 41 means
        // the frame was skipped, and the pacer must then wait by itself, as no swap took place.
        const bool drawn = !render || render->Headless() || render->FramesDrawn() != drawnBefore;
        if (realTime && !firstFrameDrawn) {
            Log::Message("first frame drawn");  // start-up is measured to here
            firstFrameDrawn = true;
        }
        if (pacer) {
            pacer->SetCap(FrameRateCap(options_.frameCap));  // the player may change it at any time
            // The returned time is not needed, since the next round reads the clock again.
            pacer->EndFrame(last, clock::now(), drawn);
        }
        // Frames are counted only when a limit was given: with 3, the loop ends after the third
        // step, and the exit code is 0 unless a quit was asked for.
        if (options_.frames && ++frames >= *options_.frames) break;
    }
    return runtime_.QuitRequested() ? runtime_.ExitCode() : 0;
}

// The early returns skip Finish; the destructor still clears the world and commits the store.
int Game::Run() {
    std::string error;
    if (!SetUp(error)) {
        std::cerr << "vantage: " << error << "\n";
        return 2;
    }
    if (options_.checkContent) return CheckContent();

    int code = 0;
    if (!options_.script.empty()) {
        ScriptRunner runner;
        // The whole script is parsed before any preference is stored or step run.
        if (!runner.Parse(options_.script, error)) {
            std::cerr << "vantage: " << error << "\n";
            return 2;
        }
        ApplyPrefs();
        code = runner.Run(*this);
    } else {
        const std::string first = options_.scene.empty() ? kFirstScene : options_.scene;
        try {
            SceneLoader::Validate(first);  // before any stored key changes
        } catch (const ContentError& e) {
            std::cerr << "vantage: " << e.what() << "\n";
            return 2;
        }
        ApplyPrefs();
        // Validate has covered the first scene alone; the services scene can still be refused
        // here.
        try {
            if (first != kFirstScene && SceneManager::SceneExists(kServicesScene)) {
                scenes_.LoadSceneNow(kServicesScene);
                Step();  // they start before the first scene replaces their scene
            }
            scenes_.LoadSceneNow(first);
        } catch (const ContentError& e) {
            std::cerr << "vantage: " << e.what() << "\n";
            return 2;
        }
        code = Loop();
        if (!contentFailure_.empty()) {
            std::cerr << "vantage: " << contentFailure_ << "\n";
            code = 2;
        }
    }
    // Taken before Finish clears the world. A failed save turns 0 into 1 but leaves an earlier
    // failure's code alone.
    if (!options_.screenshot.empty()) {
        if (!SaveScreenshot(options_.screenshot, error)) {
            std::cerr << "vantage: --screenshot: " << error << "\n";
            if (code == 0) code = 1;
        }
    }
    return Finish(code);
}

int Game::Finish(int code) {
    // The objects' last writes (a menu saves its timer when destroyed) belong to this run.
    runtime_.GetWorld().Clear();
    store_->CommitBeforeExit();
    if (!store_->WritesLost()) return code;
    std::cerr << "vantage: progress could not be saved: " << store_->WriteProblem() << "\n";
    // A run that stops by itself is a test of the game: one that lost writes must not pass.
    const bool unattended = !options_.script.empty() || options_.frames.has_value();
    // A script that passed with 0 returns 3 here, one that failed with 1 keeps its 1, and a
    // session played by hand keeps its code and just prints the message.
    return unattended && code == 0 ? kExitWritesLost : code;
}

}  // namespace vantage::app
