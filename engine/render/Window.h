#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context. Opening fails with a message (never
// a crash) when there is no display to open it on.
#include <atomic>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace vantage {

/// Windowed; fullscreen in a screen mode of its own (the size asked for); or borderless over
/// the desktop at the desktop's size.
enum class WindowMode { Windowed, Fullscreen, Borderless };

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

/// The first window's size on a display whose usable area is `display`: 1280×720, or two thirds
/// of a wider display's width, at 16:9, never more than 90% of the display either way.
Resolution FitWindowToDisplay(const Resolution& display);

struct WindowOptions {
    std::string title = "Vantage";
    /// Size in screen coordinates (also the headless picture size); 0×0 fits the display
    /// (FitWindowToDisplay; 1280×720 headless).
    int width = 0;
    int height = 0;
    bool fullscreen = false;
    bool vsync = true;
    bool resizable = true;
};

class Window {
public:
    /// nullptr and `error` set ("no display could be opened ...") when it cannot be opened.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Borderless fullscreen at the desktop's size, or back to the windowed size.
    void SetFullscreen(bool fullscreen);
    bool Fullscreen() const { return fullscreen_; }
    void ToggleFullscreen() { SetFullscreen(!fullscreen_); }
    /// Changes the mode; `size` is the window's size (windowed) or the screen mode's (fullscreen),
    /// 0×0 fits the display; borderless ignores it. False with a warning when refused.
    bool SetMode(WindowMode mode, Resolution size);
    WindowMode Mode() const { return mode_; }
    /// The screen modes of the window's display, largest first, each size once.
    std::vector<Resolution> DisplayResolutions() const;
    /// The usable area of the window's display (without panels), in screen coordinates.
    Resolution UsableDisplayArea() const;
    /// Waits for the display's refresh at each swap; false when the driver refuses.
    bool SetVsync(bool vsync);
    bool Vsync() const { return vsync_; }
    /// The refresh rate of the display the window is on, in hertz; 0 when the display does not say.
    int RefreshRate() const;
    /// Size in screen coordinates, and in pixels (they differ on high-density displays).
    void Size(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;
    void SetTitle(const std::string& title);
    void Swap();
    /// Whether the desktop asked for the picture again since the last call (the window was
    /// shown, exposed, resized, restored, or gained or lost focus): what is on screen may be gone.
    bool TakeRedrawRequest() { return redrawAsked_.exchange(false); }
    SDL_Window* Native() const { return window_; }

private:
    Window() = default;
    /// Sees every event as it is queued, so that a request for a redraw is never missed.
    static int WatchEvents(void* self, SDL_Event* event);
    SDL_Window* window_ = nullptr;
    std::atomic<bool> redrawAsked_{true};
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool vsync_ = false;
    WindowMode mode_ = WindowMode::Windowed;
};

}  // namespace vantage
