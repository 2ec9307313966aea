#pragma once
// The spawn point of a level, on the level's root object (sniper and daily mission layouts).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class LevelData : public vantage::Component {
public:
    /// The player's root object is moved to this object's world position.
    vantage::ObjectHandle player_Spwan_Position;
};
