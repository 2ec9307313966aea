/*
 * Builds the engine's systems for one run, adds them to the current runtime and takes them off
 * again at the end. Create makes the object and hands it out once Start has succeeded; Start adds
 * physics, camera rig, animation and input first, then drawing, sound, options and widgets, since
 * later ones need the window size or a reference to earlier ones. From then on SDL events come
 * back through the input system's listener, are scaled in ToWidgets and go to the UI. The headless
 * flag decides at each stage between real devices and quiet ones.
 */
#include "app/Backends.h"

#include <chrono>
#include <vector>

#include "app/Options.h"
#include "app/OptionsGlue.h"
#include "app/PointerGlue.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camrig/CameraRigSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/services/Platform.h"
#include "engine/services/Task.h"
#include "engine/ui/UiFontAtlas.h"
#include "engine/ui/UiOverlay.h"
#include "engine/ui/UiSystem.h"

namespace vantage::app {

namespace {

class PlatformBackends : public Backends {
public:
    explicit PlatformBackends(const Options& options) : headless_(options.headless) {}

    // Also runs when Start gave up half way, so any member may still be null. The listener goes
    // first because its lambda holds `this` and reaches into ui_.
    ~PlatformBackends() override {
        if (input_ && listener_) input_->RemoveEventListener(listener_);
        overlay_.reset();  // its GL objects go while the window still exists
        // The runtime was handed raw pointers, so the systems are taken off here, before the
        // members below free them.
        if (Runtime* r = Runtime::Current())
            for (System* s : systems_) r->RemoveSystem(s);
        // A remote fetch still under way must not outlive the program's state.
        Task::WaitForWorkers(std::chrono::seconds(6));
        if (headless_) Platform::SetLauncher(nullptr);
    }

    // Fails when the render system cannot be made, with the reason in `error`. Four systems are
    // registered by then; the destructor takes them off.
    bool Start(const Options& options, std::string& error) {
        // Headless runs (tests, scripts) must not open a browser: links are logged instead.
        if (headless_)
            Platform::SetLauncher([](const std::vector<std::string>& argv) {
                std::string line;
                // Joins the words with single spaces: {"open", "page"} is logged as open page. The
                // launcher then answers true, as if the program had started.
                for (const auto& a : argv) line += (line.empty() ? "" : " ") + a;
                Log::Messagef("headless: not starting \"{}\"", line);
                return true;
            });
        physics_ = Add(std::make_unique<PhysicsSystem>());
        camrig_ = Add(std::make_unique<CameraRigSystem>());
        anim_ = Add(std::make_unique<AnimationSystem>());
        input_ = Add(std::make_unique<InputSystem>());

        // The fonts bake while the window and its context are made.
        if (!headless_) UiFontAtlas::BakeInBackground();
        // The flags win over the player's options; neither: the window fits the display.
        const PlayerOptions& player = OptionsStore::Current();
        WindowOptions window;
        // Both flags must be positive to count: a width of 1600 with a height of 0 takes the
        // player's width and height, not a mix of the two.
        const bool flagSize = options.width > 0 && options.height > 0;
        window.width = flagSize ? options.width : player.width;
        window.height = flagSize ? options.height : player.height;
        window.fullscreen = options.fullscreen;
        window.vsync = player.vsync;
        render_ = CreateRenderSystem(headless_, window, &error);
        if (!render_) return false;
        // Screenshots read the picture back every frame, so only when one may be asked for.
        render_->KeepLastFrame(!options.screenshot.empty() || !options.script.empty());
        // A still screen (a menu, a pause) is not drawn again and again.
        render_->SkipUnchangedFrames(true);
        Add(render_.get());
        Window* opened = render_->GetWindow();
        // Input and widgets are given the same size, so both work in the same pixels. It stays
        // 1280 by 720 unless DrawableSize changes it.
        int width = 1280, height = 720;
        render_->Backend().DrawableSize(width, height);
        input_->SetScreenSize(width, height);
        if (!headless_) {
            sdlInput_ = std::make_unique<SdlInputSource>();
            sdlInput_->LeaveOutMouse(!options.script.empty() || !options.screenshot.empty());
            input_->AddSource(sdlInput_.get());
        }

        // Sound starts on the silent device in every run, so nothing here waits for hardware. A
        // headless run keeps that device.
        audio_ = Add(std::make_unique<AudioSystem>(std::make_unique<SilentAudioDevice>()));
        if (!headless_) audio_->OpenDeviceInBackground();
        // A fullscreen flag is for this run only; the options' own mode applies otherwise.
        if (opened && !options.fullscreen && player.displayMode != DisplayMode::Windowed)
            opened->SetMode(player.displayMode == DisplayMode::Fullscreen ? WindowMode::Fullscreen : WindowMode::Borderless,
                            {player.width, player.height});
        optionsGlue_ = Add(std::make_unique<OptionsGlue>(opened, *audio_));
        ui_ = Add(std::make_unique<UiSystem>());
        ui_->SetScreenSize(width, height);
        overlay_ = std::make_unique<UiOverlay>(*ui_, *render_);
        // Comes last because ToWidgets uses ui_ without a test.
        listener_ = input_->AddEventListener([this](const SDL_Event& e) { ToWidgets(e); });
        return true;
    }

    bool SaveScreenshot(const std::string& path, std::string& error) override {
        return render_->SaveScreenshot(path, &error);
    }
    bool RealTime() const override { return !headless_; }
    int DisplayRefreshRate() const override {
        const Window* window = render_ ? render_->GetWindow() : nullptr;
        // With no window the 0 makes the frame pacer fall back on 60 Hz.
        return window ? window->RefreshRate() : 0;
    }
    bool VsyncAsked() const override {
        const Window* window = render_ ? render_->GetWindow() : nullptr;
        return window && window->Vsync();
    }

private:
    // Registers the raw pointer and passes ownership back for the caller's member; the object's
    // address does not change when the unique_ptr moves.
    template <typename T>
    std::unique_ptr<T> Add(std::unique_ptr<T> system) {
        Add(system.get());
        return system;
    }
    void Add(System* s) {
        systems_.push_back(s);
        Runtime::Get().AddSystem(s);
    }

    // Window coordinates become picture pixels (they differ on HiDPI screens).
    void ToWidgets(const SDL_Event& e) {
        float sx = 1, sy = 1;
        const int w = ui_->ScreenWidth(), h = ui_->ScreenHeight();
        // An event that belongs to no open window, and any event in a headless run, keeps a scale
        // of 1. A picture 2560 wide in a window 1280 wide gives sx = 2, so x = 100 becomes 200.
        if (SDL_Window* win = SDL_GetWindowFromID(e.window.windowID); win && !headless_) {
            int ww = 0, wh = 0;
            SDL_GetWindowSize(win, &ww, &wh);
            if (ww > 0 && wh > 0) {
                sx = float(w) / float(ww);
                sy = float(h) / float(wh);
            }
        }
        ForwardToWidgets(e, *ui_, sx, sy, w, h);
    }

    bool headless_;
    std::vector<System*> systems_;
    // Members are destroyed from the bottom up: the overlay before the UI and renderer it refers
    // to, the options glue before the audio system. Keep that order when adding one.
    std::unique_ptr<PhysicsSystem> physics_;
    std::unique_ptr<CameraRigSystem> camrig_;
    std::unique_ptr<AnimationSystem> anim_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<SdlInputSource> sdlInput_;
    std::unique_ptr<RenderSystem> render_;
    std::unique_ptr<AudioSystem> audio_;
    std::unique_ptr<OptionsGlue> optionsGlue_;
    std::unique_ptr<UiSystem> ui_;
    std::unique_ptr<UiOverlay> overlay_;
    // 0 stands for no listener, which the destructor tests.
    int listener_ = 0;
};

}  // namespace

std::unique_ptr<Backends> Backends::Create(const Options& options, std::string& error) {
    auto b = std::make_unique<PlatformBackends>(options);
    if (!b->Start(options, error)) return nullptr;
    return b;
}

}  // namespace vantage::app
