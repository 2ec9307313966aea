#include "app/Backends.h"

#include <vector>

#include "app/Options.h"
#include "engine/core/Runtime.h"
#include "engine/core/System.h"

namespace vantage::app {

namespace {

class PlatformBackends : public Backends {
public:
    explicit PlatformBackends(const Options& options) : headless_(options.headless) {}
    ~PlatformBackends() override {
        Runtime* r = Runtime::Current();
        if (!r) return;
        for (System* s : systems_) r->RemoveSystem(s);
    }
    bool Start(const Options& options, std::string& error) {
        (void)options;
        (void)error;
        return true;
    }
    bool SaveScreenshot(const std::string& path, std::string& error) override {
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
};

}  // namespace

std::unique_ptr<Backends> Backends::Create(const Options& options, std::string& error) {
    auto b = std::make_unique<PlatformBackends>(options);
    if (!b->Start(options, error)) return nullptr;
    return b;
}

}  // namespace vantage::app
