#pragma once
// The visible and audible side of a shot: impacts by surface tag, tracers and spent shells, all
// made from templates, and sounds. The weapon controller decides which of them a shot shows.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/ClipRef.h"
#include "engine/core/Records.h"
#include "engine/core/Transform.h"

namespace vantage {

/// The surface tags a hit object may carry, each with its own impact effect.
inline constexpr const char* kSurfaceTags[] = {"Flesh", "Glass", "Stone", "Dirt", "Metal", "Wood", "Water"};

/// The impact effect for one surface tag. The template is placed at the hit point facing out of
/// the surface; its sounds play unless the shot's sounds are suppressed. `behind` (blood, for a
/// person) is left on the first still surface the shot's line meets within `behindRange` world
/// units past the hit.
struct SurfaceImpact {
    std::string tag;
    TemplateRef effect;
    TemplateRef behind;
    float behindRange = 5;
};

namespace shot_effects {

/// The effect for `tag`, else the one tagged "" (any surface), else nullptr.
const SurfaceImpact* ImpactFor(const std::vector<SurfaceImpact>& impacts, const std::string& tag);
/// Creates the impact effect; silences its sounds when `withSound` is false. Its particles that
/// fall land on the floor below the point (see GroundBelow). Returns it.
GameObject* ShowImpact(const SurfaceImpact& impact, const Vec3& point, const Vec3& normal, bool withSound,
                       const GameObject* hit = nullptr);
/// The height of the first still, upward-facing surface below `point` (within 60 units) that is
/// neither `hit` nor a body or a hit box.
std::optional<float> GroundBelow(const Vec3& point, const GameObject* hit);
/// Leaves the impact's `behind` mark on the first still surface (neither `hit` nor a body or a hit
/// box) along `direction` from `point` within its range, facing out of that surface. Returns it,
/// or nullptr when there is no mark or no such surface.
GameObject* MarkBehind(const SurfaceImpact& impact, const Vec3& point, const Vec3& direction, const GameObject* hit);
/// A tracer from `from` to `to`: the template is authored one unit long along its +Z axis and is
/// stretched to the distance.
GameObject* DrawTracer(const TemplateRef& tracer, const Vec3& from, const Vec3& to);
/// Emitters of `effect` whose particles meet the ground land on the floor below `point` (see
/// GroundBelow); where there is none they fall through.
void LandOnFloorBelow(GameObject& effect, const Vec3& point, const GameObject* hit);
/// A spent shell placed at `port`: its particles fly as the template throws them and land on the
/// floor below; a shell that is a body is thrown to the right at `speed` world units per second.
GameObject* EjectShell(const TemplateRef& shell, const Transform& port, float speed);
/// Plays a clip once on the first audio source of `where` (no source: nothing).
void PlayOnce(GameObject& where, const ClipRef& clip);
/// Stops every audio source of an object and its descendants.
void Silence(GameObject& object);

}  // namespace shot_effects
}  // namespace vantage

template <>
struct vantage::RecordTraits<vantage::SurfaceImpact> {
    static constexpr auto fields = std::make_tuple(vantage::RecordField{"tag", &vantage::SurfaceImpact::tag},
                                                   vantage::RecordField{"effect", &vantage::SurfaceImpact::effect},
                                                   vantage::RecordField{"behind", &vantage::SurfaceImpact::behind},
                                                   vantage::RecordField{"behindRange", &vantage::SurfaceImpact::behindRange});
};
