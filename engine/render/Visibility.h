#pragma once
// Which renderers some enabled camera sees. A renderer seen at the last pass and seen by no
// camera now makes its object's active components hear OnBecameInvisible, once per object.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Frustum.h"

namespace vantage {

class Camera;
class Component;
class World;

class Visibility {
public:
    /// `aspect` is the picture's width / height.
    void Update(World& world, float aspect);

private:
    struct View {
        Frustum frustum;
        int mask;
    };
    // Kept from pass to pass, so that a pass does not allocate.
    std::vector<Camera*> cameras_;
    std::vector<View> views_;
    std::vector<ObjectHandle> hidden_;
    std::vector<std::pair<uint64_t, Component*>> targets_;
};

}  // namespace vantage
