/*
 * Caches the part's rigid body on each enable, then calls the hook, if set, with that cache ready.
 */
#include "engine/kit/BodyPartHitbox.h"

#include "engine/kit/KitHooks.h"
#include "engine/physics/Rigidbody.h"

namespace vantage {

void BodyPartHitbox::OnEnable() {
    cachedBody_ = Ref<Rigidbody>(GetComponent<Rigidbody>());
    if (auto& hook = KitHooks::Get().hitboxEnabled) hook(*this);
}

Rigidbody* BodyPartHitbox::CachedRigidbody() const { return cachedBody_.Get(); }

}  // namespace vantage
