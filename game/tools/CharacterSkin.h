#pragma once
// Puts a character's skin together when it loads: each level of detail is an object whose
// skinned parts (body, head, clothes, hair, each one colour) are merged into one skinned
// renderer beside the root bone, and the levels join a LodGroup on this object. The part
// objects go away; characters of the same look share one merged mesh.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {

class SkinnedMeshRenderer;

class CharacterSkin : public Component {
public:
    /// The skeleton's bones, by the bone index the parts' weights use.
    std::vector<ObjectHandle> bones;
    /// The skeleton's root bone; the merged renderers are made beside it.
    ObjectHandle rootBone;
    /// One object per level of detail, most detailed first, holding that level's parts.
    std::vector<ObjectHandle> lods;
    /// Passed to the LodGroup: the share of the picture's height below which each level gives
    /// way to the next, and the character's height in world units.
    std::vector<float> screenHeights{0.12f};
    float size = 1.8f;

    /// The merged renderer of a level (nullptr before loading or for an unknown level).
    SkinnedMeshRenderer* Level(int level) const;

    void Awake() override;

private:
    std::vector<Ref<SkinnedMeshRenderer>> merged_;
};

}  // namespace vantage
