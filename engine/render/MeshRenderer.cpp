#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace vantage {

Bounds MeshRenderer::WorldBounds() {
    const Mat4 m = transform().LocalToWorld();
    if (auto mesh = SharedMesh()) return mesh->LocalBounds().Transformed(m);
    const Vec3 p(m[3]);
    return {p, p};
}

}  // namespace vantage
