#pragma once
// Flat pictures in the world: a quad of `size` world units (times the object's scale), in the
// object's XY plane facing -Z, drawn unlit in `color` × `texture`. A Billboard turns its quad to
// face the camera that draws it.
#include "engine/render/Renderer.h"

namespace vantage {

class SpriteRenderer : public MeshDrawer {
public:
    SpriteRenderer();
    /// Width and height in world units before the object's scale.
    Vec2 size{1, 1};

    /// Where the quad is drawn for a camera with this rotation.
    virtual Mat4 ModelMatrix(const Quat& cameraRotation);
    Bounds WorldBounds() override;

protected:
    std::vector<std::shared_ptr<Material>> DefaultMaterials() override;
};

class Billboard : public SpriteRenderer {
public:
    Mat4 ModelMatrix(const Quat& cameraRotation) override;
    Bounds WorldBounds() override;
};

}  // namespace vantage
