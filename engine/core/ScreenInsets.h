#pragma once
// Whole pixels in from each edge of the window: how much of it opaque widgets cover (the widgets
// tell it, the renderer leaves the 3D picture undrawn there).

namespace vantage {

struct ScreenInsets {
    int left = 0, right = 0, top = 0, bottom = 0;
    bool Any() const { return left > 0 || right > 0 || top > 0 || bottom > 0; }
};

}  // namespace vantage
