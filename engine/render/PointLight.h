#pragma once
// A light that shines from a point in every direction and fades to nothing at `range`: a muzzle
// flash lighting the street, a lamp. The renderer takes at most kMaxPointLights of them per view
// (RenderBackend.h), the nearest first; with none alive the surfaces are drawn exactly as under the sun alone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

class PointLight : public Component {
public:
    Color color{1, 0.7f, 0.4f, 1};
    /// Multiplies the colour at the light; 0 at `range` world units.
    float intensity = 1;
    float range = 6;
    /// Above 0: a flash, dimming to nothing over so many real seconds after it is enabled (it
    /// stays enabled but lights nothing afterwards). 0: steady.
    float fadeSeconds = 0;

    /// Its intensity now (after the fade), never below 0.
    float CurrentIntensity() const;
    /// Share of its light that reaches `distance` world units: 1 at the light, 0 at `range`,
    /// falling smoothly (the same curve the surface shader draws).
    float Falloff(float distance) const;

    static const std::vector<PointLight*>& All();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float age_ = 0;      // real seconds since its first update
    bool fresh_ = false; // enabled and not updated yet
};

}  // namespace vantage
