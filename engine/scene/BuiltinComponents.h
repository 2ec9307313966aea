#pragma once
// Small behaviours any scene may use.
#include "engine/core/Core.h"

namespace vantage {

/// Turns its object steadily (logos, props, the sandbox).
class Spinner : public Component {
public:
    Vec3 degreesPerSecond{0, 90, 0};
    bool useRealTime = false;  // keep turning while the game is paused (menus)
    void Update() override;
};

/// Destroys its object after a while (effects, spent shells).
class Lifetime : public Component {
public:
    float seconds = 1;
    void Update() override;

private:
    float age_ = 0;
};

/// Registers the scene module's own component types.
void RegisterSceneTypes();

}  // namespace vantage
