#include "engine/render/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace vantage {

namespace {

std::unique_ptr<Window> Fail(std::string& error, const std::string& why) {
    error = "no display could be opened (" + why + ")";
    return nullptr;
}

bool ShowsWindows(const char* driver) {
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, std::string("SDL: ") + SDL_GetError());
    // Without a display SDL falls back to drivers that show nothing; a window there is no window.
    if (!ShowsWindows(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return Fail(error, "DISPLAY is not set");
        // A display is named: ask for X11 by name, once, to learn why it failed.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        const std::string why = ok ? "" : SDL_GetError();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!ok) return Fail(error, std::string("DISPLAY=") + display + ": " + why);
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* sdl = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(1, o.width), std::max(1, o.height), flags);
    if (!sdl) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(error, "SDL: " + why);
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(sdl);
    if (!ctx) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(sdl);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(error, "no OpenGL 3.3 context: " + why);
    }
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    glGetError();  // GLEW's probing leaves an error behind on core contexts
    if (glew != GLEW_OK || !GLEW_VERSION_3_3) {
        SDL_GL_DeleteContext(ctx);
        SDL_DestroyWindow(sdl);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(error, glew != GLEW_OK ? std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(glew))
                                           : std::string("OpenGL 3.3 is not available"));
    }
    std::unique_ptr<Window> w(new Window());
    w->window_ = sdl;
    w->context_ = ctx;
    w->fullscreen_ = o.fullscreen;
    w->SetVsync(o.vsync);
    Log::Messagef("window {}x{} on {} ({})", o.width, o.height, reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return w;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetFullscreen(bool fullscreen) {
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0)
        fullscreen_ = fullscreen;
    else
        Log::Warningf("fullscreen change refused: {}", SDL_GetError());
}

bool Window::SetVsync(bool vsync) {
    // Adaptive vsync first, where the driver has it.
    bool ok = vsync ? (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0) : SDL_GL_SetSwapInterval(0) == 0;
    if (ok) vsync_ = vsync;
    return ok;
}

void Window::Size(int& width, int& height) const { SDL_GetWindowSize(window_, &width, &height); }
void Window::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(window_, &width, &height); }
void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window_, title.c_str()); }
void Window::Swap() { SDL_GL_SwapWindow(window_); }

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    if (!window_ || SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

}  // namespace vantage
