#pragma once
// The widget tween's counterpart for objects in the world: the local position and rotation of
// the target go from their "from" values to their "to" values over `duration` seconds when
// played forwards, and back again when played backwards (a target that swings up on its hinge
// and down again). Rotations are Euler angles in degrees; positions in the parent's units.
#include "engine/anim/Easing.h"
#include "engine/anim/TweenProgress.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class TransformTween : public Component {
public:
    /// What moves; empty: this object.
    ObjectHandle target;
    bool animatePosition = false;
    Vec3 fromPosition{0}, toPosition{0};
    bool animateRotation = false;
    Vec3 fromRotation{0}, toRotation{0};
    /// Seconds from one end to the other.
    float duration = 0.3f;
    /// Seconds to wait after a play is asked for.
    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// Play forwards from the "from" end each time the object becomes active.
    bool playOnEnable = false;
    /// Run on real time instead of game time.
    bool useRealTime = false;

    void PlayForward();
    void PlayBackward();
    /// Jumps to a point of the animation (0 the "from" end, 1 the "to" end) and stops there.
    void SetProgress(float progress);
    float Progress() const { return clock_.progress; }
    bool IsPlaying() const { return clock_.direction != 0; }

    GameObject* Target() const;

    void OnEnable() override;
    void Update() override;

private:
    void Apply();

    TweenProgress clock_;
};

}  // namespace vantage
