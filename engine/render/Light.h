#pragma once
// The sun: a directional light shining along its object's forward axis.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

class Light : public Component {
public:
    Color color{1, 0.96f, 0.88f, 1};
    /// Multiplies the colour; 1 is a clear day.
    float intensity = 1;
    /// Casts shadows at quality levels that have them.
    bool shadows = true;

    /// The first enabled light, or nullptr.
    static Light* Sun();
    /// The direction the light travels (unit length).
    Vec3 Direction() const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vantage
