#pragma once
// Draws a mesh at its object's transform with its materials (one per sub-mesh).
#include "engine/render/Renderer.h"

namespace vantage {

class MeshRenderer : public MeshDrawer {
public:
    Bounds WorldBounds() override;

protected:
    std::optional<uint64_t> ContentRevision() override;
};

}  // namespace vantage
