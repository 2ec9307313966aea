#pragma once
// A short-lived effect: each time its object becomes active it grows from its own scale to
// `endScale` times it and fades its renderer's colour to nothing over `seconds` of game time
// (fast at first, slowing at the end), then hides its object. Made for a distortion ripple,
// whose colour's alpha is how far it bends, so that a hidden one costs the frame nothing.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace vantage {

class GrowAndFade : public Component {
public:
    float seconds = 0.4f;
    float endScale = 3.0f;

    void OnEnable() override;
    void Update() override;

private:
    void Apply(float t);

    bool captured_ = false;  // the scale and alpha it starts from, taken at its first enabling
    Vec3 scale_{1};
    float alpha_ = 1;
    float age_ = 0;
};

}  // namespace vantage
