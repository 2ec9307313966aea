/*
 * Keeps the player's view as two angles within limits and writes them to one or two transforms.
 * Awake and Start choose the limits and starting angles; after that Turn and SetAngles change the
 * angles, and both end in ApplyRotation, so the stored angles and the transforms stay in step.
 * AnglesTowards works the other way, from a world point to angles, and changes nothing itself.
 */
#include "engine/kit/LookController.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/kit/LookMath.h"
#include "engine/services/PlayerOptions.h"

namespace vantage {

ViewSetup LookController::FieldSetup() const {
    ViewSetup s;
    // Bound field by field: a field added to ViewSetup stops this from compiling until the
    // controller's own fields give it a value too.
    auto& [minH, maxH, minV, maxV, startH, startV] = s;
    minH = minHorizontal;
    maxH = maxHorizontal;
    minV = minVertical;
    maxV = maxVertical;
    startH = startHorizontal;
    startV = startVertical;
    return s;
}

void LookController::Awake() {
    // Until Start asks the game, the editor's limits hold.
    ApplySetup(FieldSetup());
}

// Applies a setup a second time, so a turn made between Awake and Start is replaced by the
// starting angles.
void LookController::Start() {
    Input::SetCursorLocked(true);
    std::optional<ViewSetup> setup;
    // Two cases lead back to the fields: no hook is installed, or the hook returns an empty
    // optional.
    if (auto& hook = KitHooks::Get().viewSetup) setup = hook(*this);
    ApplySetup(setup ? *setup : FieldSetup());
}

void LookController::ApplySetup(const ViewSetup& setup) {
    limits_ = look::Normalised(setup);
    // Assigned without clamping because Normalised has already put the starting angles inside the
    // limits.
    horizontal_ = limits_.startHorizontal;
    vertical_ = limits_.startVertical;
    ApplyRotation();
}

void LookController::SetAngles(float horizontal, float vertical) {
    horizontal_ = look::ClampHorizontal(horizontal, limits_.minHorizontal, limits_.maxHorizontal);
    vertical_ = look::ClampVertical(vertical, limits_.minVertical, limits_.maxVertical);
    ApplyRotation();
}

float LookController::ScopeViewScale(float scope, float normal) {
    // Half of a degree in radians, so that a full field of view gives the half angle directly.
    constexpr float kHalfRadians = 3.14159265f / 360.0f;
    // A scope that does not narrow the view gives 1, so the scale never speeds the turn up. With
    // 15 against 60 degrees it is tan 7.5 / tan 30, about 0.23.
    if (scope <= 0 || normal <= 0 || scope >= normal) return 1;
    return std::tan(scope * kHalfRadians) / std::tan(normal * kHalfRadians);
}

void LookController::Turn(const KitControls& c, bool scoped, float dt, float scopeViewScale) {
    // The scene's rates times the player's options; the scope turns slower by its own zoom.
    const PlayerOptions& options = OptionsStore::Current();
    const float speed = scoped ? scopeSensitivity * options.scopeSensitivity * scopeViewScale : sensitivity;
    Vec2 pointer = (c.pointerLook * mouseDegreesPerPixel + c.touchLook * touchDegreesPerPixel) * options.mouseSensitivity;
    // The stick gives a rate and needs the frame time: 90 degrees per second over 0.02 s is 1.8
    // degrees. Pointer and touch values are distances already moved, so scaling them by time would
    // tie the turn to the frame rate.
    Vec2 stick = c.stickLook * (stickDegreesPerSecond * dt) * options.gamepadSensitivity;
    // The scene's and the player's inversions combine as an exclusive or: with both set they
    // cancel out.
    if (invertY != options.invertY) pointer.y = -pointer.y;
    if (invertY != options.gamepadInvertY) stick.y = -stick.y;
    const Vec2 degrees = (pointer + stick) * speed;
    if (degrees.x == 0 && degrees.y == 0) return;
    SetAngles(horizontal_ + degrees.x, vertical_ + degrees.y);
}

bool LookController::AnglesTowards(const Vec3& point, float& h, float& v, std::string& whyNot) const {
    const Vec3 fromCamera = point - PitchTransform().Position();
    if (glm::length(fromCamera) < 1e-5f) {
        whyNot = "the point is where the camera is";
        return false;
    }
    // The stored angles are relative to the rig, so the world direction is first brought into the
    // parent's axes.
    const Vec2 angles = look::AnglesOf(glm::inverse(RigRotation()) * fromCamera);
    const auto fitted = look::FitHorizontal(angles.x, limits_.minHorizontal, limits_.maxHorizontal);
    if (!fitted) {
        whyNot = fmt::format("it needs a horizontal angle of {:.2f}, outside the look limits {:.2f}..{:.2f}",
                             angles.x, limits_.minHorizontal, limits_.maxHorizontal);
        return false;
    }
    // Allows for rounding at the edge of the range; the clamp below brings the accepted angle back
    // inside.
    constexpr float kTolerance = 1e-3f;
    if (angles.y < limits_.minVertical - kTolerance || angles.y > limits_.maxVertical + kTolerance) {
        whyNot = fmt::format("it needs a vertical angle of {:.2f}, outside the look limits {:.2f}..{:.2f}",
                             angles.y, limits_.minVertical, limits_.maxVertical);
        return false;
    }
    // The outputs are written only on success; a failure leaves them untouched.
    h = *fitted;
    v = look::ClampVertical(angles.y, limits_.minVertical, limits_.maxVertical);
    return true;
}

Transform& LookController::PitchTransform() const {
    GameObject* o = pitchObject.Get();
    return o ? o->transform() : transform();
}

Quat LookController::RigRotation() const {
    const Transform* parent = transform().Parent();
    return parent ? parent->Rotation() : math::Identity();
}

void LookController::ApplyRotation() {
    Transform& pitch = PitchTransform();
    // With a single transform both turns must go into one write, since a second SetLocalRotation
    // would replace the first. Yaw stands on the left so that the tilt happens first and the turn
    // stays about the parent's up axis.
    if (&pitch == &transform()) {
        transform().SetLocalRotation(look::YawRotation(horizontal_) * look::PitchRotation(vertical_));
        return;
    }
    transform().SetLocalRotation(look::YawRotation(horizontal_));
    // Only the tilt is written here, so the pitch object has to sit below this one to follow the
    // yaw.
    pitch.SetLocalRotation(look::PitchRotation(vertical_));
}

}  // namespace vantage
