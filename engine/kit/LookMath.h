#pragma once
// Angle rules of the look controller, free of any scene object so that they can be tested alone.
// Angles are degrees: horizontal turns right of the rig's forward, vertical looks up from the
// horizon.
#include <optional>

#include "engine/core/Math.h"
#include "engine/kit/KitHooks.h"

namespace vantage::look {

/// The steepest the view may look up or down: beyond it the view would flip over.
constexpr float kVerticalLimit = 89;

/// Limits as the look controller uses them: each pair in order (swapped when given the wrong
/// way round), the vertical pair within ±kVerticalLimit, the starting angles inside the limits.
ViewSetup Normalised(const ViewSetup& setup);

/// True when the horizontal limits leave the view free to turn all the way round.
bool TurnsFreely(float minHorizontal, float maxHorizontal);

/// The horizontal angle kept inside [min, max]; with free turning, wrapped into (-180, 180].
float ClampHorizontal(float angle, float min, float max);
float ClampVertical(float angle, float min, float max);

/// The horizontal angle, or an equivalent one a whole turn away, that lies within [min, max]
/// (`tolerance` degrees beyond them allowed); empty when none does.
std::optional<float> FitHorizontal(float angle, float min, float max, float tolerance = 1e-3f);

/// Horizontal and vertical angles of a direction in the rig's own axes (+Z forward, +Y up).
Vec2 AnglesOf(const Vec3& direction);

/// The local rotation that looks at (horizontal, vertical): yaw about Y, then pitch.
Quat YawRotation(float horizontal);
Quat PitchRotation(float vertical);

}  // namespace vantage::look
