/*
 * Turns a source's distance and direction into left and right gains.
 */
#include "engine/audio/AudioMath.h"

#include <algorithm>

namespace vantage {

float DistanceAttenuation(float distance, float minDistance, float maxDistance) {
    // Keeps the divisor above zero; the next line keeps the limits in the order std::clamp
    // requires.
    minDistance = std::max(minDistance, 1e-3f);
    maxDistance = std::max(maxDistance, minDistance);
    const float d = std::clamp(distance, minDistance, maxDistance);
    return minDistance / d;
}

float PanOf(const ListenerPose& listener, const Vec3& sourcePosition) {
    const Vec3 toSource = sourcePosition - listener.position;
    const float length = glm::length(toSource);
    if (length < 1e-5f) return 0.0f;
    return std::clamp(glm::dot(toSource / length, listener.right), -1.0f, 1.0f);
}

StereoGain BlendGain(float volume, float spatialBlend, float attenuation, float pan) {
    const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    const float loudness = std::clamp(volume, 0.0f, 1.0f) * ((1.0f - blend) + blend * attenuation);
    const float p = blend * std::clamp(pan, -1.0f, 1.0f);
    // Volume 1, blend 0.5, attenuation 0.2 and pan 1 give loudness 0.6 and p 0.5, so 0.3 left and
    // 0.6 right.
    return {loudness * std::min(1.0f, 1.0f - p), loudness * std::min(1.0f, 1.0f + p)};
}

}  // namespace vantage
