#pragma once
// What a widget draws with: a colour, and whether it catches the pointer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

class Graphic : public Component {
public:
    Color color = Color::White();
    /// Catches the pointer: blocks widgets below it and counts for "is the pointer over a widget".
    bool raycastTarget = true;
};

}  // namespace vantage
