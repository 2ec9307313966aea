#pragma once
// An ordered list of waypoints that a character walks (its `path`).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class WaypointGroup : public vantage::Component {
public:
    /// Walked in this order; a waypoint whose object is gone counts as passed.
    std::vector<vantage::ObjectHandle> wayPoints;
};
