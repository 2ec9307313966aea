/*
 * Wraps glm for rotations and vectors, with angles in degrees outside and radians only around the
 * glm and trigonometric calls. Where a direction must have unit length it goes through
 * SafeNormalize, and a zero result becomes an identity rotation or a zero angle instead of a NaN.
 * The stepping functions return the target itself once it is within reach, so repeated steps end
 * exactly on it.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

namespace vantage::math {

Quat Euler(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    // Applied to a vector, this rolls about z first, then pitches about x, then yaws about y;
    // EulerAngles relies on the same order.
    return glm::normalize(qy * qx * qz);
}

static float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    // A tiny negative such as -1e-6 plus 360 rounds to 360.0f, which must become 0.
    if (w >= 360.0f) w -= 360.0f;
    return w;
}

Vec3 EulerAngles(const Quat& qIn) {
    // Matrix of R = Ry * Rx * Rz; read the angles back from its entries.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // glm is column-major: m[col][row].
    const float sinX = -m[2][1];
    float x, y, z;
    if (std::abs(sinX) < 0.99999f) {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: put the whole roll into yaw
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        // Only yaw and roll combined can be recovered here: pitch 90, yaw 50, roll 20 reads back
        // as 90, 30, 0.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    const Vec3 a = SafeNormalize(axis);
    if (a == Vec3(0)) return Identity();
    return glm::angleAxis(glm::radians(degrees), a);
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = SafeNormalize(forward);
    if (f == Vec3(0)) return Identity();
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // forward parallel to up: pick any right axis
        r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
    }
    r = glm::normalize(r);
    // Recomputed so that the basis is orthogonal even when the given up leans towards forward.
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const Vec3 a = SafeNormalize(from), b = SafeNormalize(to);
    if (a == Vec3(0) || b == Vec3(0)) return Identity();
    return glm::rotation(a, b);
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 delta = target - current;
    const float dist = glm::length(delta);
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + delta / dist * maxDistance;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float Angle(const Quat& a, const Quat& b) {
    // atan2 of the relative rotation keeps small angles precise (acos near 1 does not).
    const Quat r = glm::inverse(glm::normalize(a)) * glm::normalize(b);
    const float v = glm::length(Vec3(r.x, r.y, r.z));
    // q and -q are the same rotation; abs(w) picks the shorter way and keeps the result in 0..180.
    return glm::degrees(2.0f * std::atan2(v, std::abs(r.w)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    if (angle <= maxDegrees || angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3. A negative limit clamps to 0 and stays at
    // from.
    return glm::slerp(from, to, std::clamp(maxDegrees / angle, 0.0f, 1.0f));
}

float Angle(const Vec3& a, const Vec3& b) {
    const Vec3 na = SafeNormalize(a), nb = SafeNormalize(b);
    if (na == Vec3(0) || nb == Vec3(0)) return 0;
    // Rounding can push the dot product just past 1, where acos gives NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(na, nb), -1.0f, 1.0f)));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float unsignedAngle = Angle(from, to);
    // A zero cross product, as for exactly opposite vectors, counts as positive.
    const float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
    return unsignedAngle * sign;
}

Quat Slerp(const Quat& a, const Quat& b, float t) { return glm::slerp(a, b, Clamp01(t)); }
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// With lo above hi the result is lo.
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

float WrapAngle(float degrees) {
    float w = std::fmod(degrees, 360.0f);
    // The result lies in (-180, 180]: 270 becomes -90 and -180 becomes 180.
    if (w > 180.0f) w -= 360.0f;
    if (w <= -180.0f) w += 360.0f;
    return w;
}

Vec3 SafeNormalize(const Vec3& v) {
    const float len = glm::length(v);
    return len > 1e-9f ? v / len : Vec3(0);
}

float Distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }

}  // namespace vantage::math
