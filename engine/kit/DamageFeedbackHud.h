#pragma once
// What the HUD tells a player who is hurt: the screen's edges flash red and fade, and an arrow on
// a ring around the crosshair points towards where the hurt came from (ahead is up, behind is
// down), for `flashSeconds` of real time after each loss of health, and after each harmless shot
// at the player that counts (FirstPersonPlayer::NoteShotAt). It sits on the kit's HUD.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {

class FirstPersonPlayer;
class Text;

class DamageFeedbackHud : public Component {
public:
    Ref<FirstPersonPlayer> player;
    /// Its images (the edges) flash: their alpha follows the fade, up to `flashAlpha`.
    ObjectHandle edgeFlash;
    float flashAlpha = 0.55f;
    /// A text arrow, moved about its parent's centre and drawn as the nearest of eight arrows.
    Ref<Text> directionArrow;
    /// Reference pixels from the centre to the arrow.
    float arrowRadius = 230;
    float flashSeconds = 0.8f;

    /// Degrees from straight ahead (clockwise seen from above, 0..360) towards `source`, for a
    /// viewer at `eye` looking along `forward` with `right` to its right.
    static float Bearing(const Vec3& eye, const Vec3& forward, const Vec3& right, const Vec3& source);
    /// The arrow glyph of the nearest of eight directions for a bearing.
    static const char* ArrowFor(float bearingDegrees);

    void Update() override;

private:
    void Fade(float alpha);

    float lastHitPoints_ = -1;
    int lastShotsAt_ = -1;
    double flashUntil_ = 0;
    bool arrowKnown_ = false;
};

}  // namespace vantage
