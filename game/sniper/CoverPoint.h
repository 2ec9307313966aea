#pragma once
// A place where an alerted enemy may reserve cover. No behaviour of its own: enemies read and
// mark it, and nothing frees it again.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CoverPoint : public vantage::Component {
public:
    bool isOccupied = false;
    /// The position an enemy reserves.
    vantage::ObjectHandle cover_Position;
};
