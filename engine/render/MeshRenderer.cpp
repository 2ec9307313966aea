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

std::optional<uint64_t> MeshRenderer::ContentRevision() {
    // Which mesh (a swap for another) and its own changes: ids and revisions stay far below 2^32.
    auto mesh = SharedMesh();
    return mesh ? (mesh->Id() << 32) ^ mesh->Revision() : 0;
}

}  // namespace vantage
