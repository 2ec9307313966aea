#pragma once
// The size in pixels of what is drawn (the window's drawable area, or the headless size).
namespace vantage {

class Screen {
public:
    static int Width();
    static int Height();
    static float Aspect();
    /// Set by the render system each frame; sizes below 1 are taken as 1.
    static void SetSize(int width, int height);
};

}  // namespace vantage
