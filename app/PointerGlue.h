#pragma once
// Hands the input system's events to the widget toolkit: mouse and touch become pointer presses
// in picture pixels, typed text and Backspace/Enter go to the text input being edited. While the
// cursor is locked the mouse belongs to the first-person kit and reaches no widget.
#include <SDL2/SDL.h>

namespace vantage {
class UiSystem;
}

namespace vantage::app {

/// `scale` turns window coordinates into picture pixels (HiDPI: drawable ÷ window size).
void ForwardToWidgets(const SDL_Event& e, UiSystem& ui, float scaleX, float scaleY, int pictureWidth,
                      int pictureHeight);

}  // namespace vantage::app
