#pragma once
// Merges the skinned parts of one character (body, clothes, hair), which share one skeleton,
// into a single skinned mesh with one sub-mesh per distinct material, carrying the parts' blend
// shapes over. Normals of the result are worked out from its triangles; source normals,
// tangents and further UV channels are not carried.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace vantage {
class Material;
class Mesh;
class SkinnedMeshRenderer;
class Transform;
}  // namespace vantage

namespace vantage::Utility {

class AvatarUtilities {
public:
    /// One source part: its mesh and the material of each of its sub-meshes, by index.
    struct SkinnedMeshData {
        std::shared_ptr<Mesh> mesh;
        std::vector<std::shared_ptr<Material>> materials;
        SkinnedMeshData(std::shared_ptr<Mesh> m, std::vector<std::shared_ptr<Material>> mats)
            : mesh(std::move(m)), materials(std::move(mats)) {}
        SkinnedMeshData(std::shared_ptr<Mesh> m, std::shared_ptr<Material> material)
            : mesh(std::move(m)), materials{std::move(material)} {}
    };

    /// The per-vertex deltas of one blend-shape frame of the combined mesh.
    struct BlendWeightData {
        std::vector<Vec3> deltaVerts;
        std::vector<Vec3> deltaNormals;
        std::vector<Vec3> deltaTangents;
    };

    /// Makes a new object beside `baseBone` (a child of its parent, at local position and
    /// rotation zero, on its layer) with a skinned renderer filled by the other form; nullptr
    /// when `skinnedMeshes` is empty.
    static SkinnedMeshRenderer* Combine(Transform& baseBone, const std::vector<ObjectHandle>& bones,
                                        const std::vector<SkinnedMeshData>& skinnedMeshes);
    /// Fills `skinnedMeshRenderer` with the combined mesh, `bones`, `baseBone` as its root bone,
    /// the first part's bind poses and one material per sub-mesh. Does nothing when
    /// `skinnedMeshes` is empty. Every part must be skinned to `bones` and have one UV and one
    /// bone weight per vertex, and one material per sub-mesh.
    static void Combine(SkinnedMeshRenderer& skinnedMeshRenderer, Transform& baseBone,
                        const std::vector<ObjectHandle>& bones, const std::vector<SkinnedMeshData>& skinnedMeshes);
};

}  // namespace vantage::Utility
