#pragma once
// The showroom's turntable: turns slowly on its own, and follows the player's drag when a press
// starts on the scene (off the widgets); after a drag it waits a moment before turning again.
#include <cstdint>

#include "engine/core/Component.h"

class Turntable : public vantage::Component {
public:
    float degreesPerSecond = 12;  // idle turn about the up axis, real time (the menu runs unpaused)
    float degreesPerPixel = 0.35f;  // turn per pixel dragged to the right
    float idleDelay = 2;          // seconds of real time after a drag before the idle turn resumes

    bool Dragging() const { return dragging_; }

    void Update() override;

private:
    bool dragging_ = false;
    int64_t finger_ = -1;  // the touch that drags, -1 for the mouse
    float sinceDrag_ = 1e9f;
};
