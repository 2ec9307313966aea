#pragma once
// Keeps its object's children hidden until a finger has touched the screen: hints that belong to
// the on-screen touch controls (a glow around the fire control) stay off on a desktop. Whoever
// shows or hides the hints themselves puts them one level further down, so both rules hold.
#include "engine/core/Component.h"

namespace vantage {

class ShownOnTouch : public Component {
public:
    void Update() override;
};

}  // namespace vantage
