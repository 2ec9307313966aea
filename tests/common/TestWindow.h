#pragma once
// A real window for the tests that read back what is drawn (under Xvfb with Mesa's software
// renderer): a render system drawing into a window of a fixed size with vsync off, so frames are
// not held to the display's rate, keeping its last frame so a read-back sees the frame on screen,
// and taking part in a runtime's frames until it is reset or destroyed.
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"

namespace vantage::testing {

/// Takes the render system out of its runtime before closing its window.
struct LeaveRuntime {
    Runtime* runtime = nullptr;
    void operator()(RenderSystem* render) const {
        if (runtime) runtime->RemoveSystem(render);
        delete render;
    }
};

using TestWindow = std::unique_ptr<RenderSystem, LeaveRuntime>;

enum class WindowResize { Fixed, Allowed };

/// Null, with `error` saying why, when no display could be opened.
inline TestWindow OpenTestWindow(Runtime& runtime, int width, int height, std::string& error,
                                 WindowResize resize = WindowResize::Fixed) {
    WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;
    options.resizable = resize == WindowResize::Allowed;
    std::unique_ptr<RenderSystem> render = CreateRenderSystem(false, options, &error);
    if (!render) return TestWindow(nullptr, LeaveRuntime{});
    runtime.AddSystem(render.get());
    render->KeepLastFrame(true);
    return TestWindow(render.release(), LeaveRuntime{&runtime});
}

}  // namespace vantage::testing
