#pragma once
// Draws a mesh deformed by a skeleton: vertex i follows its four weighted bones, each through
// bone.localToWorld × bindPose[bone]. Skinned on the GPU, up to kMaxBones bones. Blend-shape
// weights (0..100 like the authoring tools) are applied on the CPU when they change.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"

namespace vantage {

class SkinnedMeshRenderer : public MeshDrawer {
public:
    static constexpr int kMaxBones = 64;

    /// Bone transforms, by the bone index the mesh's weights use.
    std::vector<ObjectHandle> bones;
    /// The skeleton's root; bounds follow it when no bone is left.
    ObjectHandle rootBone;

    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// bone.localToWorld × bindPose for each bone (identity for a missing bone or pose).
    void BonePalette(std::vector<Mat4>& out) const;
    /// The mesh with the blend shapes applied; the shared mesh itself when no weight is set.
    std::shared_ptr<Mesh> DeformedMesh();

    /// The boxes of the skin weighted to each bone, carried by the bones (blend shapes
    /// included).
    Bounds WorldBounds() override;

private:
    /// For each bone, the box in its own space of the vertices weighted to it at bind time
    /// (empty, min > max, when none is).
    const std::vector<Bounds>& BoneBoxes(const Mesh& mesh);
    std::vector<Bounds> boneBoxes_;
    uint64_t boxesFrom_ = 0, boxesRevision_ = 0;
    std::vector<float> blendWeights_;
    std::shared_ptr<Mesh> deformed_;
    std::vector<Vec3> spareVertices_, spareNormals_;  // the lists the deformed mesh gave back
    uint64_t deformedFrom_ = 0;  // id and revision of the source it was made from
    uint64_t deformedRevision_ = 0;
    bool weightsChanged_ = false;
};

}  // namespace vantage
