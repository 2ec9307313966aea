#pragma once
// A widget (or object) animation played forwards and backwards: position, scale and alpha go
// from their "from" values to their "to" values over `duration` seconds when played forwards,
// and back again when played backwards. On an object with a UiRect the position is its anchored
// position (reference pixels); otherwise the transform's local position. Alpha multiplies the
// alpha of every widget graphic under the target, as each had it when the tween first ran.
#include <vector>

#include "engine/anim/Easing.h"
#include "engine/anim/TweenProgress.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class Graphic;

class UiTween : public Component {
public:
    /// What moves; empty: this object.
    ObjectHandle target;
    bool animatePosition = false;
    Vec3 fromPosition{0}, toPosition{0};
    bool animateScale = false;
    Vec3 fromScale{1}, toScale{1};
    bool animateAlpha = false;
    float fromAlpha = 0, toAlpha = 1;
    /// Seconds from one end to the other.
    float duration = 0.3f;
    /// Seconds to wait after a play is asked for.
    float delay = 0;
    Ease ease = Ease::OutQuad;
    /// Play forwards each time the object becomes active.
    bool playOnEnable = false;
    /// Run on real time, so widgets move while the game is paused.
    bool useRealTime = true;

    void PlayForward();
    void PlayBackward();
    /// Jumps to a point of the animation (0 the "from" end, 1 the "to" end) and stops there.
    void SetProgress(float progress);
    float Progress() const { return clock_.progress; }
    bool IsPlaying() const { return clock_.direction != 0; }

    /// Plays backwards (or forwards) every tween whose target is `object`; returns how many.
    static int PlayBackwardsOn(const GameObject& object);
    static int PlayForwardsOn(const GameObject& object);

    GameObject* Target() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Apply();

    TweenProgress clock_;
    std::vector<std::pair<Ref<Graphic>, float>> baseAlphas_;
    bool alphasTaken_ = false;
};

}  // namespace vantage
