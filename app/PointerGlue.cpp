/*
 * Translates one SDL event per call into calls on the UiSystem and keeps nothing between calls.
 * Mouse positions are scaled from window coordinates, while touches come as fractions and are
 * multiplied by the picture's size. SDL can report a touch a second time as a mouse event marked
 * SDL_TOUCH_MOUSEID, so the mouse cases skip those and a tap is not counted twice.
 */
#include "app/PointerGlue.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace vantage::app {

void ForwardToWidgets(const SDL_Event& e, UiSystem& ui, float sx, float sy, int w, int h) {
    // A locked cursor is hidden and the crosshair aims: its presses are the first-person kit's,
    // never a widget's (whatever lies under the hidden pointer).
    const bool mouseIsTheKits = Input::CursorLocked();
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (mouseIsTheKits) break;
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                ui.PointerDown(float(e.button.x) * sx, float(e.button.y) * sy);
            break;
        case SDL_MOUSEBUTTONUP:
            if (mouseIsTheKits) break;
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                ui.PointerUp(float(e.button.x) * sx, float(e.button.y) * sy);
            break;
        case SDL_MOUSEMOTION:
            if (mouseIsTheKits) break;
            if (e.motion.which != SDL_TOUCH_MOUSEID) ui.PointerMove(float(e.motion.x) * sx, float(e.motion.y) * sy);
            break;
        // Touches: one pointer per finger, in fractions of the picture.
        case SDL_FINGERDOWN:
            // Finger ids can be large, so they are folded: 1234 becomes pointer 235, and 0 becomes
            // 1. Down, motion and up must share this formula, or a finger's release would go to
            // another pointer than its press.
            ui.PointerDown(e.tfinger.x * float(w), e.tfinger.y * float(h), int(e.tfinger.fingerId % 1000) + 1);
            break;
        case SDL_FINGERMOTION:
            ui.PointerMove(e.tfinger.x * float(w), e.tfinger.y * float(h), int(e.tfinger.fingerId % 1000) + 1);
            break;
        case SDL_FINGERUP:
            ui.PointerUp(e.tfinger.x * float(w), e.tfinger.y * float(h), int(e.tfinger.fingerId % 1000) + 1);
            break;
        case SDL_WINDOWEVENT:
            // Passed on even while the cursor is locked, unlike the mouse cases above.
            if (e.window.event == SDL_WINDOWEVENT_LEAVE) ui.PointerLeft();
            break;
        case SDL_TEXTINPUT:
            ui.TextInput(e.text.text);
            break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, and repeats are not filtered, so a held
            // Backspace calls KeyBackspace again and again.
            if (e.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) ui.KeyBackspace();
            if (e.key.keysym.scancode == SDL_SCANCODE_RETURN || e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER)
                ui.KeyEnter();
            break;
        default:
            break;
    }
}

}  // namespace vantage::app
