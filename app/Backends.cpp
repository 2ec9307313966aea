#include "app/Backends.h"

#include <vector>

#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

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

namespace vantage::app {

namespace {

class PlatformBackends : public Backends {
public:
    explicit PlatformBackends(const Options& options) : headless_(options.headless) {}
    ~PlatformBackends() override {
        if (Runtime* r = Runtime::Current())
            for (System* s : systems_) r->RemoveSystem(s);
    }

    bool Start(const Options& options, std::string& error) {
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
};

}  // namespace

std::unique_ptr<Backends> Backends::Create(const Options& options, std::string& error) {
    auto b = std::make_unique<PlatformBackends>(options);
    if (!b->Start(options, error)) return nullptr;
    return b;
}

}  // namespace vantage::app
