#pragma once
// A character's face on the blend shapes of its skin: it blinks now and then while alive,
// winces when hit, screams while its animation plays a scream, and keeps a pained, half-shut
// look once it has fallen as a ragdoll. Works on every skinned renderer under the character that has a "Blink"
// shape (the far level of detail has none and is left alone). Weights follow scaled time, so a
// paused game holds the face.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {

class SkinnedMeshRenderer;

class FaceExpression : public Component {
public:
    /// Seconds between blinks, on average (each gap is 0.5..1.5 of it).
    float blinkInterval = 3.5f;
    /// Seconds a blink keeps the eyes shut, closing and opening included.
    float blinkLength = 0.16f;

    /// A hit that did not kill: the face twists with pain and eases back over `winceLength`.
    void Wince();
    /// Seconds a wince takes to ease off.
    float winceLength = 0.6f;

    /// The weights now, 0..1.
    float Blink() const { return blink_; }
    float Pain() const { return pain_; }
    float Scream() const { return scream_; }

    void Start() override;
    void Update() override;

private:
    struct Face {
        Ref<SkinnedMeshRenderer> renderer;
        int blink = -1, pain = -1, scream = -1;
    };
    float NextGap();

    std::vector<Face> faces_;
    float untilBlink_ = 0;
    float blinkTime_ = -1;  // seconds into the current blink; < 0 between blinks
    float blink_ = 0, pain_ = 0, scream_ = 0;
    float wince_ = 0;  // 1 at a hit, falling to 0
    uint32_t seed_ = 1;
};

}  // namespace vantage
