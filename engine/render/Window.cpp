/*
 * Opens an SDL window with an OpenGL 3.3 core context and later changes its mode, size and swap
 * interval. Open goes up in stages (video subsystem, window, context, GLEW), and a failure at one
 * stage undoes those before it and returns null through Fail. SetMode records the new mode only
 * once SDL has accepted it. An event watch raises redrawAsked_, which TakeRedrawRequest reads and
 * clears, and the destructor takes everything down again in reverse order.
 */
#include "engine/render/Window.h"

#include <GL/glew.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace vantage {

namespace {

// Returns null so that a caller can set the message and leave in one statement; whatever was
// opened must already be closed.
std::unique_ptr<Window> Fail(std::string& error, const std::string& why) {
    error = "no display could be opened (" + why + ")";
    return nullptr;
}

// SDL gives a null driver name when video is not initialised, which counts as showing nothing.
bool ShowsWindows(const char* driver) {
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

Resolution UsableArea(int display) {
    SDL_Rect r{0, 0, 0, 0};
    // Where the usable bounds are missing or empty, the whole desktop size stands in. If that
    // fails too the result is 0×0, which callers take as unknown.
    if (SDL_GetDisplayUsableBounds(display, &r) != 0 || r.w <= 0 || r.h <= 0) {
        SDL_DisplayMode m;
        if (SDL_GetDesktopDisplayMode(display, &m) != 0) return {};
        return {m.w, m.h};
    }
    return {r.w, r.h};
}

}  // namespace

// A 2560×1440 area gives w = 1706.7, h = 960 and fit = 1, so 1706×960. A 1366×768 area starts from
// 1280×720, and the height limit gives fit = 691.2 / 720 = 0.96, so 1228×691. The result never
// goes below 320×200, even on a smaller display.
Resolution FitWindowToDisplay(const Resolution& display) {
    if (display.width <= 0 || display.height <= 0) return {1280, 720};
    float w = std::max(1280.0f, display.width * 2.0f / 3.0f);
    float h = w * 9.0f / 16.0f;
    const float fit = std::min({1.0f, display.width * 0.9f / w, display.height * 0.9f / h});
    return {std::max(320, int(w * fit)), std::max(200, int(h * fit))};
}

std::unique_ptr<Window> Window::Open(const WindowOptions& o, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, std::string("SDL: ") + SDL_GetError());
    // Without a display SDL falls back to drivers that show nothing; a window there is no window.
    if (!ShowsWindows(SDL_GetCurrentVideoDriver())) {
        // Balances the init that succeeded, so that the retry below really starts the subsystem
        // anew and chooses a driver again.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display) return Fail(error, "DISPLAY is not set");
        // A display is named: ask for X11 by name, once, to learn why it failed.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_OVERRIDE);
        const bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The error text is copied before the hint is reset, as a later SDL call may replace it.
        // If the retry succeeds, opening simply goes on with that driver.
        const std::string why = ok ? "" : SDL_GetError();
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!ok) return Fail(error, std::string("DISPLAY=") + display + ": " + why);
    }
    // These must be set before the window is created: SDL chooses the window's pixel format and
    // the context's version from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // With high-density displays allowed, the drawable can have more pixels than the window has
    // screen units, so viewports need DrawableSize rather than Size.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Never larger than the display: a size asked for is shrunk to it, no size fits it.
    const Resolution usable = UsableArea(0);
    Resolution size{o.width, o.height};
    if (size.width <= 0 || size.height <= 0) size = FitWindowToDisplay(usable);
    // Fullscreen from the start covers the desktop even where no window manager resizes it.
    if (SDL_DisplayMode desktop; o.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) size = {desktop.w, desktop.h};
    else if (usable.width > 0 && usable.height > 0) {
        // Each side is cut on its own, so the shape may change: 1920×1080 on a usable 1920×1040
        // becomes 1920×1040.
        size.width = std::min(size.width, usable.width);
        size.height = std::min(size.height, usable.height);
    }
    SDL_Window* sdl = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       std::max(1, size.width), std::max(1, size.height), flags);
    if (!sdl) {
        // Copied before the clean-up calls, which may overwrite SDL's last error.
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
    // Must be set before glewInit: without it GLEW may leave entry points unloaded on a core
    // context. The context is already current, because SDL_GL_CreateContext makes it so.
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    glGetError();  // GLEW's probing leaves an error behind on core contexts
    // The version flag is filled in by glewInit, so it means something only after that call
    // succeeded.
    if (glew != GLEW_OK || !GLEW_VERSION_3_3) {
        SDL_GL_DeleteContext(ctx);
        SDL_DestroyWindow(sdl);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return Fail(error, glew != GLEW_OK ? std::string("GLEW: ") + reinterpret_cast<const char*>(glewGetErrorString(glew))
                                           : std::string("OpenGL 3.3 is not available"));
    }
    // The constructor is private, which rules out make_unique. Once the handles are stored below,
    // the destructor is what releases them.
    std::unique_ptr<Window> w(new Window());
    w->window_ = sdl;
    w->context_ = ctx;
    w->fullscreen_ = o.fullscreen;
    w->mode_ = o.fullscreen ? WindowMode::Borderless : WindowMode::Windowed;
    w->SetVsync(o.vsync);
    // The watch keeps this raw address, so the Window must stay where it is until its destructor
    // removes the watch with the same function and pointer.
    SDL_AddEventWatch(&Window::WatchEvents, w.get());
    Log::Messagef("window {}x{} on {} ({})", size.width, size.height, reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
                  reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return w;
}

// SDL may call a watch from whichever thread queues the event, hence the atomic flag and no
// drawing here. SDL ignores the return value of a watch.
int Window::WatchEvents(void* self, SDL_Event* event) {
    auto* w = static_cast<Window*>(self);
    if (event->type != SDL_WINDOWEVENT || event->window.windowID != SDL_GetWindowID(w->window_)) return 0;
    switch (event->window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Several events before the next TakeRedrawRequest collapse into one request.
            w->redrawAsked_ = true;
            break;
        default:
            break;
    }
    return 0;
}

Window::~Window() {
    // The watch goes first, since it asks SDL for the window's id and must not run on a destroyed
    // window. The context then goes before the window it was made for.
    if (window_) SDL_DelEventWatch(&Window::WatchEvents, this);
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetFullscreen(bool fullscreen) {
    // The empty size leaves the choice to SetMode: the fitted size for a window, the desktop's for
    // borderless.
    SetMode(fullscreen ? WindowMode::Borderless : WindowMode::Windowed, {});
}

bool Window::SetMode(WindowMode mode, Resolution size) {
    // SDL answers with a negative index on failure; the first display is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    const Resolution usable = UsableArea(display);
    // For Fullscreen an empty size stays 0×0, which further down means keeping the desktop's own
    // mode.
    if (size.width <= 0 || size.height <= 0) size = mode == WindowMode::Windowed ? FitWindowToDisplay(usable) : Resolution{};
    int result = 0;
    switch (mode) {
        case WindowMode::Windowed:
            // Fullscreen is left first, so that the size and position that follow apply to an
            // ordinary window.
            result = SDL_SetWindowFullscreen(window_, 0);
            if (result == 0) {
                // A usable width of 0 means the display could not be asked; clamping to it would
                // shrink the window to nothing.
                if (usable.width > 0) size = {std::min(size.width, usable.width), std::min(size.height, usable.height)};
                SDL_SetWindowSize(window_, size.width, size.height);
                SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
            }
            break;
        case WindowMode::Borderless:
            // Sized to the desktop first: without a window manager nobody else resizes it.
            if (SDL_DisplayMode desktop; SDL_GetDesktopDisplayMode(display, &desktop) == 0) {
                SDL_SetWindowPosition(window_, SDL_WINDOWPOS_UNDEFINED_DISPLAY(display), SDL_WINDOWPOS_UNDEFINED_DISPLAY(display));
                SDL_SetWindowSize(window_, desktop.w, desktop.h);
            }
            result = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        case WindowMode::Fullscreen: {
            SDL_DisplayMode wanted{}, closest{};
            // Starting from the desktop mode keeps its refresh rate and pixel format in the
            // request; only the size is replaced.
            if (SDL_GetDesktopDisplayMode(display, &wanted) == 0 && size.width > 0) {
                wanted.w = size.width;
                wanted.h = size.height;
            }
            // SDL returns null when no mode is large enough for the request; the window's display
            // mode is then left as it was.
            if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) {
                SDL_SetWindowDisplayMode(window_, &closest);
                SDL_SetWindowSize(window_, closest.w, closest.h);
            }
            result = SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
            break;
        }
    }
    if (result != 0) {
        Log::Warningf("window mode change refused: {}", SDL_GetError());
        return false;
    }
    // Reached only on success, so after a refusal Mode() and Fullscreen() still report the former
    // mode.
    mode_ = mode;
    fullscreen_ = mode != WindowMode::Windowed;
    return true;
}

std::vector<Resolution> Window::DisplayResolutions() const {
    std::vector<Resolution> out;
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    for (int i = 0, n = SDL_GetNumDisplayModes(display); i < n; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(display, i, &m) != 0) continue;
        const Resolution r{m.w, m.h};
        // A display lists one size several times, once per refresh rate or pixel format: 1920×1080
        // at 60 and at 144 Hz gives one entry.
        if (std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
    }
    // Width decides first, then height: 1920×1200 comes before 1920×1080, and both before
    // 1680×1050.
    std::sort(out.begin(), out.end(), [](const Resolution& a, const Resolution& b) {
        return a.width != b.width ? a.width > b.width : a.height > b.height;
    });
    return out;
}

Resolution Window::UsableDisplayArea() const { return UsableArea(std::max(0, SDL_GetWindowDisplayIndex(window_))); }

bool Window::SetVsync(bool vsync) {
    // Adaptive vsync first, where the driver has it.
    bool ok = vsync ? (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0) : SDL_GL_SetSwapInterval(0) == 0;
    // After a refusal vsync_ keeps the last setting the driver accepted.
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
    // SDL uses 0 for an unspecified rate, so a caller has to check for 0 before dividing by it.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 0;
}

}  // namespace vantage
