#pragma once
// Reads the kit's controls from the devices, one frame at a time:
//   mouse: motion looks while the cursor is locked; left button fires, right button zooms,
//          the wheel steps the zoom level
//   keys:  R reloads, 1..9 choose a weapon, Q and E the previous and next weapon
//   touch: a finger that goes down outside every widget drags the view (the on-screen fire and
//          zoom buttons are widgets and are read by the input controller)
//   pad:   right stick looks, right trigger fires, left trigger zooms, X reloads, the shoulder
//          buttons change weapons, the d-pad steps the zoom level
// Escape frees the cursor; a click outside the widgets locks it again (that click does not fire).
#include <cstdint>
#include <vector>

#include "engine/kit/KitControls.h"

namespace vantage {

class ControlReader {
public:
    KitControls Read();
    /// Frees the cursor and forgets the dragging fingers (the controls are no longer read).
    void Release();

private:
    void ReadTouches(KitControls& c);
    bool OverWidget(const Vec2& position) const;

    std::vector<int64_t> lookTouches_;
};

}  // namespace vantage
