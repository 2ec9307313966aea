#pragma once
// The scene's light and air: ambient light, exponential-squared fog and the gradient sky. One
// set is in force at a time (RenderSettings::Current()); a RenderSettings component on a scene
// object puts its fields in force when it is enabled, and a scene change restores the defaults.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

struct Environment {
    Color ambientColor{0.42f, 0.45f, 0.52f, 1};
    bool fog = false;
    /// Fog factor exp(-(density × distance)²); distance in world units.
    float fogDensity = 0.01f;
    Color fogColor{0.62f, 0.68f, 0.75f, 1};
    /// Sky straight up, at the horizon, and below it.
    Color skyTopColor{0.22f, 0.42f, 0.78f, 1};
    Color skyHorizonColor{0.72f, 0.8f, 0.9f, 1};
    Color skyGroundColor{0.36f, 0.34f, 0.31f, 1};
};

class RenderSettings : public Component {
public:
    Color ambientColor = Environment{}.ambientColor;
    bool fog = Environment{}.fog;
    float fogDensity = Environment{}.fogDensity;
    Color fogColor = Environment{}.fogColor;
    Color skyTopColor = Environment{}.skyTopColor;
    Color skyHorizonColor = Environment{}.skyHorizonColor;
    Color skyGroundColor = Environment{}.skyGroundColor;

    /// What is drawn with now; game code may change it directly (fog on, density ...).
    static Environment& Current();
    static void ResetToDefaults();

    void OnEnable() override;
};

}  // namespace vantage
