#pragma once
// Vector and rotation math. World axes: +X right, +Y up, +Z forward. Rotations are unit
// quaternions; Euler angles are in degrees and apply Z, then X, then Y (yaw last), so a positive
// X angle pitches the forward axis down and a positive Y angle turns it to the right.
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace vantage {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// RGBA, each 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color Red() { return {1, 0, 0, 1}; }
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
};

namespace math {

constexpr Vec3 kForward{0, 0, 1};
constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kRight{1, 0, 0};

inline Quat Identity() { return Quat(1, 0, 0, 0); }

/// Rotation from Euler angles in degrees (Z, then X, then Y).
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3(x, y, z)); }
/// Euler angles in degrees, each in [0, 360), of a rotation (inverse of Euler()).
Vec3 EulerAngles(const Quat& q);
/// Rotation of `degrees` about `axis` (normalised here).
Quat AngleAxis(float degrees, const Vec3& axis);
/// Rotation whose forward is `forward` and whose up is as close to `up` as it can be. A zero
/// forward gives the identity.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
/// Rotation that turns direction `from` onto `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);
/// Moves `current` towards `target` by at most `maxDistance` (world units); never overshoots.
Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
/// Turns `from` towards `to` by at most `maxDegrees`; never overshoots.
Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);
/// Angle in degrees between two rotations.
float Angle(const Quat& a, const Quat& b);
/// Angle in degrees between two directions (0 for a zero vector).
float Angle(const Vec3& a, const Vec3& b);
/// Signed angle in degrees from `from` to `to` about `axis`.
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
Quat Slerp(const Quat& a, const Quat& b, float t);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
float Lerp(float a, float b, float t);
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
/// Wraps an angle in degrees into (-180, 180].
float WrapAngle(float degrees);
/// Normalised copy; a zero vector stays zero.
Vec3 SafeNormalize(const Vec3& v);
float Distance(const Vec3& a, const Vec3& b);

}  // namespace math
}  // namespace vantage
