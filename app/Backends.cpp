#include "app/Backends.h"

#include <vector>

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

#ifdef VANTAGE_HAS_PHYSICS
#include "engine/physics/PhysicsSystem.h"
#endif
#ifdef VANTAGE_HAS_ANIM
#include "engine/anim/AnimationSystem.h"
#endif
#ifdef VANTAGE_HAS_CAMRIG
#include "engine/camrig/CameraRigSystem.h"
#endif
#ifdef VANTAGE_HAS_SERVICES
#include <chrono>

#include "engine/services/Platform.h"
#include "engine/services/Task.h"
#endif
#ifdef VANTAGE_HAS_RENDER
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#endif
#ifdef VANTAGE_HAS_AUDIO
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#endif
#ifdef VANTAGE_HAS_INPUT
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputSource.h"
#endif
#ifdef VANTAGE_HAS_UI
#include "app/PointerGlue.h"
#include "engine/ui/UiSystem.h"
#endif
#ifdef VANTAGE_HAS_UI_RENDER
#include "engine/ui/UiOverlay.h"
#endif

namespace vantage::app {

namespace {

class PlatformBackends : public Backends {
public:
    explicit PlatformBackends(const Options& options) : headless_(options.headless) {}
    ~PlatformBackends() override {
#if defined(VANTAGE_HAS_UI) && defined(VANTAGE_HAS_INPUT)
        if (input_ && listener_) input_->RemoveEventListener(listener_);
#endif
#ifdef VANTAGE_HAS_UI_RENDER
        overlay_.reset();  // its GL objects go while the window still exists
#endif
        if (Runtime* r = Runtime::Current())
            for (System* s : systems_) r->RemoveSystem(s);
#ifdef VANTAGE_HAS_SERVICES
        // A remote fetch still under way must not outlive the program's state.
        Task::WaitForWorkers(std::chrono::seconds(6));
        if (headless_) Platform::SetLauncher(nullptr);
#endif
    }

    bool Start(const Options& options, std::string& error) {
#ifdef VANTAGE_HAS_SERVICES
        // Headless runs (tests, scripts) must not open a browser: links are logged instead.
        if (headless_)
            Platform::SetLauncher([](const std::vector<std::string>& argv) {
                std::string line;
                for (const auto& a : argv) line += (line.empty() ? "" : " ") + a;
                Log::Messagef("headless: not starting \"{}\"", line);
                return true;
            });
#endif
#ifdef VANTAGE_HAS_PHYSICS
        physics_ = std::make_unique<PhysicsSystem>();
        Add(physics_.get());
#endif
#ifdef VANTAGE_HAS_CAMRIG
        camrig_ = std::make_unique<CameraRigSystem>();
        Add(camrig_.get());
#endif
#ifdef VANTAGE_HAS_ANIM
        anim_ = std::make_unique<AnimationSystem>();
        Add(anim_.get());
#endif
#ifdef VANTAGE_HAS_INPUT
        input_ = std::make_unique<InputSystem>();
        Add(input_.get());
#endif
#ifdef VANTAGE_HAS_RENDER
        WindowOptions window;
        window.width = options.width;
        window.height = options.height;
        window.fullscreen = options.fullscreen;
        render_ = CreateRenderSystem(headless_, window, &error);
        if (!render_) return false;
        // Screenshots read the picture back every frame, so only when one may be asked for.
        render_->KeepLastFrame(!options.screenshot.empty() || !options.script.empty());
        Add(render_.get());
#ifdef VANTAGE_HAS_INPUT
        input_->SetScreenSize(options.width, options.height);
        if (!headless_) {
            sdlInput_ = std::make_unique<SdlInputSource>();
            input_->AddSource(sdlInput_.get());
        }
#endif
#endif
#ifdef VANTAGE_HAS_AUDIO
        audio_ = std::make_unique<AudioSystem>(OpenAudioDevice(headless_));
        Add(audio_.get());
#endif
#ifdef VANTAGE_HAS_UI
        ui_ = std::make_unique<UiSystem>();
        ui_->SetScreenSize(options.width, options.height);
        Add(ui_.get());
#ifdef VANTAGE_HAS_UI_RENDER
        overlay_ = std::make_unique<UiOverlay>(*ui_, *render_);
#endif
#ifdef VANTAGE_HAS_INPUT
        listener_ = input_->AddEventListener([this](const SDL_Event& e) {
            float sx = 1, sy = 1;
            int w = ui_->ScreenWidth(), h = ui_->ScreenHeight();
            if (SDL_Window* win = SDL_GetWindowFromID(e.window.windowID); win && !headless_) {
                int ww = 0, wh = 0;
                SDL_GetWindowSize(win, &ww, &wh);
                if (ww > 0 && wh > 0) {
                    sx = float(w) / float(ww);
                    sy = float(h) / float(wh);
                }
            }
            ForwardToWidgets(e, *ui_, sx, sy, w, h);
        });
#endif
#endif
        (void)options;
        (void)error;
        return true;
    }

    bool SaveScreenshot(const std::string& path, std::string& error) override {
#ifdef VANTAGE_HAS_RENDER
        if (render_) return render_->SaveScreenshot(path, &error);
#endif
        (void)path;
        error = headless_ ? "nothing is drawn with --headless" : "drawing is not available";
        return false;
    }
    bool RealTime() const override { return !headless_; }

private:
    void Add(System* s) {
        systems_.push_back(s);
        Runtime::Get().AddSystem(s);
    }
    bool headless_;
    std::vector<System*> systems_;
#ifdef VANTAGE_HAS_PHYSICS
    std::unique_ptr<PhysicsSystem> physics_;
#endif
#ifdef VANTAGE_HAS_CAMRIG
    std::unique_ptr<CameraRigSystem> camrig_;
#endif
#ifdef VANTAGE_HAS_ANIM
    std::unique_ptr<AnimationSystem> anim_;
#endif
#ifdef VANTAGE_HAS_INPUT
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<SdlInputSource> sdlInput_;
#endif
#ifdef VANTAGE_HAS_RENDER
    std::unique_ptr<RenderSystem> render_;
#endif
#ifdef VANTAGE_HAS_AUDIO
    std::unique_ptr<AudioSystem> audio_;
#endif
#ifdef VANTAGE_HAS_UI
    std::unique_ptr<UiSystem> ui_;
    int listener_ = 0;
#endif
#ifdef VANTAGE_HAS_UI_RENDER
    std::unique_ptr<UiOverlay> overlay_;
#endif
};

}  // namespace

std::unique_ptr<Backends> Backends::Create(const Options& options, std::string& error) {
    auto b = std::make_unique<PlatformBackends>(options);
    if (!b->Start(options, error)) return nullptr;
    return b;
}

}  // namespace vantage::app
