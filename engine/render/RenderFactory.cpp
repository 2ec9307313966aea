/*
 * Builds the render system over a null backend when headless, or over a GL backend that takes
 * ownership of the opened window; a failure is logged, copied to `error` when given, and returned
 * as nullptr.
 */
#include "engine/core/Log.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlBackend.h"

namespace vantage {

std::unique_ptr<RenderSystem> CreateRenderSystem(bool headless, const WindowOptions& options, std::string* error) {
    if (headless) {
        // Both sizes are used or neither: 800 × 0 becomes 1280 × 720, not 800 × 720.
        const bool sized = options.width > 0 && options.height > 0;
        return std::make_unique<RenderSystem>(
            std::make_unique<NullBackend>(sized ? options.width : 1280, sized ? options.height : 720));
    }
    std::string why;
    if (std::unique_ptr<Window> window = Window::Open(options, why)) {
        if (auto backend = gl::GlBackend::Create(std::move(window), why))
            return std::make_unique<RenderSystem>(std::move(backend));
        why = "cannot draw in the window (" + why + "); try --headless";
    } else {
        why = "no display: " + why + "; try --headless";
    }
    Log::Error(why);
    if (error) *error = why;
    return nullptr;
}

}  // namespace vantage
