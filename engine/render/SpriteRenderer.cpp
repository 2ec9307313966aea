/*
 * Places a unit quad in the world and bounds it: a sprite keeps its object's whole transform, a
 * billboard takes position and scale from it but its rotation from the camera.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace vantage {

SpriteRenderer::SpriteRenderer() {
    mesh = "Quad";
    castShadows = false;
}

Mat4 SpriteRenderer::ModelMatrix(const Quat&) {
    return transform().LocalToWorld() * glm::scale(Mat4(1), Vec3(size, 1));
}

Bounds SpriteRenderer::WorldBounds() {
    // The rotation is ignored by this class's ModelMatrix; a subclass that uses it needs its own
    // bounds, as Billboard has.
    return Bounds{{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}}.Transformed(ModelMatrix(math::Identity()));
}

std::vector<std::shared_ptr<Material>> SpriteRenderer::DefaultMaterials() {
    auto materials = MeshDrawer::DefaultMaterials();
    for (auto& m : materials) m->unlit = true;
    return materials;
}

Mat4 Billboard::ModelMatrix(const Quat& cameraRotation) {
    const Vec3 scale = transform().LossyScale() * Vec3(size, 1);
    return glm::translate(Mat4(1), transform().Position()) * glm::mat4_cast(cameraRotation) * glm::scale(Mat4(1), scale);
}

Bounds Billboard::WorldBounds() {
    // Any camera may turn it: the box that holds it in every orientation.
    const Vec3 s = transform().LossyScale() * Vec3(size, 0);
    // Half the diagonal is the farthest a corner gets from the centre: 3 by 4 gives 2.5.
    const float r = 0.5f * glm::length(s);
    const Vec3 p = transform().Position();
    return {p - Vec3(r), p + Vec3(r)};
}

}  // namespace vantage
