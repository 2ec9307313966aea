#pragma once
// The game's window: SDL2 with an OpenGL 3.3 core context. Opening fails with a message (never
// a crash) when there is no display to open it on.
#include <memory>
#include <string>

struct SDL_Window;

namespace vantage {

struct WindowOptions {
    std::string title = "Vantage";
    /// Size in screen coordinates (also the headless picture size).
    int width = 1280;
    int height = 720;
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
    SDL_Window* Native() const { return window_; }

private:
    Window() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool vsync_ = false;
};

}  // namespace vantage
