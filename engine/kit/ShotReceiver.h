#pragma once
// A component that hears the shots the kit handles itself (hits the game's dispatch leaves to the
// kit) on its object or any object below it, before the kit pushes the hit body.
#include "engine/core/Component.h"
#include "engine/kit/KitHooks.h"

namespace vantage {

class ShotReceiver : public Component {
public:
    virtual void OnShot(const ShotHit& hit) = 0;
};

}  // namespace vantage
