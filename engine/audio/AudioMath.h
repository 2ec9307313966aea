#pragma once
// Loudness of a source as the listener hears it.
#include "engine/core/Math.h"

namespace vantage {

/// Gains of the left and right output channels.
struct StereoGain {
    float left = 1, right = 1;
};

/// Where the listener stands and which way its right is (world units, unit vector).
struct ListenerPose {
    Vec3 position{0, 0, 0};
    Vec3 right{1, 0, 0};
};

/// Distance fall-off of a positional sound: 1 up to `minDistance`, then minDistance / distance,
/// no quieter than at `maxDistance` (world units).
float DistanceAttenuation(float distance, float minDistance, float maxDistance);

/// -1 when the source is straight to the listener's left, 1 straight to its right, 0 ahead,
/// behind or at the listener.
float PanOf(const ListenerPose& listener, const Vec3& sourcePosition);

/// The channel gains of a source of `volume` (0..1). `spatialBlend` 0 plays it flat; 1 applies
/// all of `attenuation` and `pan`; values between mix the two. Pan uses the balance law: the far
/// channel fades out, the near one stays at full gain.
StereoGain BlendGain(float volume, float spatialBlend, float attenuation, float pan);

}  // namespace vantage
