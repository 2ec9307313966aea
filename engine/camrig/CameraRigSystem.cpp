/*
 * Runs the camera rig's three passes each frame for the runtime's current world. Carts go first,
 * then virtual cameras, then brains, so each pass works from poses already updated in the same
 * frame.
 */
#include "engine/camrig/CameraRigSystem.h"

#include <vector>

#include "engine/camrig/CameraBrain.h"
#include "engine/camrig/PathCart.h"
#include "engine/camrig/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/EnabledList.h"

namespace vantage {

namespace {
// Copies the list: a step may enable or disable components.
template <typename T>
std::vector<T*> InWorld(const World& world) {
    std::vector<T*> out;
    // The enabled list is not split by world, hence the filter on the object's world.
    for (T* c : EnabledList<T>::Items())
        if (&c->gameObject().GetWorld() == &world && !c->IsDestroying()) out.push_back(c);
    return out;
}
}  // namespace

void CameraRigSystem::OnLateFrame() {
    Runtime& runtime = Runtime::Get();
    const World& world = runtime.GetWorld();
    const Clock& clock = runtime.GetClock();
    for (PathCart* cart : InWorld<PathCart>(world)) cart->Step(clock.deltaTime);
    for (VirtualCamera* v : InWorld<VirtualCamera>(world)) v->UpdatePose();
    // Brains get unscaled time, so blends keep running while the time scale is 0 and the carts
    // stand still.
    for (CameraBrain* brain : InWorld<CameraBrain>(world)) brain->Apply(clock.unscaledDeltaTime);
}

}  // namespace vantage
