#pragma once
// Turns the player's view. The horizontal angle turns this object about its parent's up axis;
// the vertical angle tilts `pitchObject` (the camera), or this object too when none is set.
// Angles are degrees relative to the rig (this object's parent): horizontal to the right of the
// rig's forward, vertical up from the horizon. Limits and the starting view come from the
// game's view hook when it has one for the current level (KitHooks::viewSetup), else from the
// fields below.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/kit/KitControls.h"
#include "engine/kit/KitHooks.h"

namespace vantage {

class LookController : public Component {
public:
    /// Look speed while the scope is down and while it is up; multiplies the device rates below
    /// and the player's options (PlayerOptions: mouse, scope and gamepad sensitivity, inverts).
    float sensitivity = 1;
    float scopeSensitivity = 1;
    bool invertY = false;
    /// Device rates at a sensitivity of 1: degrees per pixel of mouse motion and of a touch
    /// drag, degrees per second (scaled time) at full stick deflection.
    float mouseDegreesPerPixel = 0.1f;
    float touchDegreesPerPixel = 0.15f;
    float stickDegreesPerSecond = 90;

    /// Limits and starting angles used when the game's hook gives none. A horizontal span of
    /// 360 degrees or more turns freely.
    float minHorizontal = -180;
    float maxHorizontal = 180;
    float minVertical = -80;
    float maxVertical = 80;
    float startHorizontal = 0;
    float startVertical = 0;

    /// Takes the vertical angle (the camera); empty: this object takes both.
    ObjectHandle pitchObject;

    /// Read by the game's view hook: the level kind and number it describes.
    bool isCityMode = false;
    bool isDailyMission = false;
    int level = 0;

    float Horizontal() const { return horizontal_; }
    float Vertical() const { return vertical_; }
    /// The limits in use (after Start: the game's, when it gave some).
    const ViewSetup& Limits() const { return limits_; }

    /// Takes new limits and turns to their starting angles.
    void ApplySetup(const ViewSetup& setup);
    /// Turns to these angles, kept within the limits.
    void SetAngles(float horizontal, float vertical);
    /// Turns by this frame's look controls; `scoped` selects the scope sensitivity, which is
    /// multiplied by `scopeViewScale` (ScopeViewScale: how much the scope narrows the view).
    void Turn(const KitControls& controls, bool scoped, float deltaSeconds, float scopeViewScale = 1);
    /// The scope's view over the normal view, as tangents of the half angles (vertical fields
    /// of view in degrees): a 4x zoom turns 4 times slower.
    static float ScopeViewScale(float scopeFieldOfView, float normalFieldOfView);
    /// The angles that point the view at a world point, from where the camera is now; false with
    /// the reason when the limits do not allow it.
    bool AnglesTowards(const Vec3& worldPoint, float& horizontal, float& vertical, std::string& whyNot) const;

    void Awake() override;
    void Start() override;

private:
    ViewSetup FieldSetup() const;
    Transform& PitchTransform() const;
    Quat RigRotation() const;
    void ApplyRotation();

    ViewSetup limits_;
    float horizontal_ = 0;
    float vertical_ = 0;
};

}  // namespace vantage
