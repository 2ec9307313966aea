/*
 * Keeps the enabled lights in a shared list, from which Sun takes the earliest enabled one that is
 * not being destroyed.
 */
#include "engine/render/Light.h"

#include "engine/core/GameObject.h"
#include "engine/render/EnabledList.h"

namespace vantage {

void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }

Light* Light::Sun() {
    for (Light* l : EnabledList<Light>::Items())
        if (!l->IsDestroying()) return l;
    return nullptr;
}

Vec3 Light::Direction() const { return math::SafeNormalize(transform().Forward()); }

}  // namespace vantage
