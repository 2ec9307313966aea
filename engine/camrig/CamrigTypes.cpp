/*
 * Ties the text names of the camera rig's components and fields to their C++ members in the type
 * registry. The names are separate from the members, so renaming a member does not change the name
 * it is registered under.
 */
#include "engine/camrig/CamrigTypes.h"

#include "engine/camrig/CameraBrain.h"
#include "engine/camrig/PathCart.h"
#include "engine/camrig/SplinePath.h"
#include "engine/camrig/VirtualCamera.h"
#include "engine/core/FieldCodec.h"

namespace vantage {

void RegisterCamrigTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Add<SplinePath>("SplinePath")
        .Field("points", &SplinePath::points)
        .Field("looped", &SplinePath::looped)
        .Field("resolution", &SplinePath::resolution);
    // The position is registered along with the speed, so a cart can be set to start partway along
    // its path.
    r.Add<PathCart>("PathCart")
        .Field("path", &PathCart::path)
        .Field("speed", &PathCart::speed)
        .Field("position", &PathCart::position)
        .Field("loop", &PathCart::loop)
        .Field("alignToPath", &PathCart::alignToPath);
    r.Add<VirtualCamera>("VirtualCamera")
        .Field("priority", &VirtualCamera::priority)
        .Field("fieldOfView", &VirtualCamera::fieldOfView)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("followInTargetSpace", &VirtualCamera::followInTargetSpace);
    // Just the two settings are registered; the saved pose and blend progress are working state
    // that Apply builds up.
    r.Add<CameraBrain>("CameraBrain")
        .Field("blendSeconds", &CameraBrain::blendSeconds)
        .Field("restoreOnRelease", &CameraBrain::restoreOnRelease);
}

}  // namespace vantage
