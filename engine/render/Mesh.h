#pragma once
// Triangle mesh data: per-vertex positions, normals, first-channel UVs, bone weights (four per
// vertex), one triangle list per sub-mesh, bind poses and blend shapes. Triangles wind
// clockwise seen from the front (the left-handed convention of our axes). Every change bumps
// the revision, so the GPU copy is refreshed lazily before the next draw.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bounds.h"

namespace vantage {

struct BoneWeight {
    std::array<int, 4> boneIndex{0, 0, 0, 0};
    std::array<float, 4> weight{0, 0, 0, 0};
    bool operator==(const BoneWeight&) const = default;
};

struct BlendShapeFrame {
    float weight = 0;  // 0..100 like the authoring tools, or 0..1; only the order matters here
    std::vector<Vec3> deltaVertices;
    std::vector<Vec3> deltaNormals;
    std::vector<Vec3> deltaTangents;
};

struct BlendShape {
    std::string name;
    std::vector<BlendShapeFrame> frames;
};

class Mesh : public std::enable_shared_from_this<Mesh> {
public:
    Mesh();
    /// Meshes are shared by pointer; a copy is a new mesh with its own id.
    std::shared_ptr<Mesh> Clone() const;

    std::string name;

    const std::vector<Vec3>& Vertices() const { return vertices_; }
    void SetVertices(std::vector<Vec3> v);
    const std::vector<Vec3>& Normals() const { return normals_; }
    void SetNormals(std::vector<Vec3> n);
    /// As SetVertices and SetNormals, handing the old lists back in `v` and `n`: a mesh deformed
    /// every frame then reuses its lists' room instead of allocating.
    void SwapVerticesAndNormals(std::vector<Vec3>& v, std::vector<Vec3>& n);
    const std::vector<Vec2>& Uv() const { return uv_; }
    void SetUv(std::vector<Vec2> uv);
    const std::vector<BoneWeight>& BoneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> w);
    /// Inverse of each bone's local-to-world at bind time, by bone index.
    const std::vector<Mat4>& BindPoses() const { return bindPoses_; }
    void SetBindPoses(std::vector<Mat4> p);

    int SubMeshCount() const { return int(subMeshes_.size()); }
    /// Grows with empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);
    /// Indices into the vertex arrays, three per triangle. Empty for an unknown sub-mesh.
    const std::vector<uint32_t>& Triangles(int subMesh) const;
    /// Sets one sub-mesh's triangles, growing the sub-mesh count when needed.
    void SetTriangles(std::vector<uint32_t> indices, int subMesh = 0);
    /// Every sub-mesh's triangles, in sub-mesh order.
    std::vector<uint32_t> AllTriangles() const;

    int BlendShapeCount() const { return int(blendShapes_.size()); }
    const BlendShape& GetBlendShape(int index) const { return blendShapes_.at(size_t(index)); }
    /// -1 when there is no shape of that name.
    int BlendShapeIndex(const std::string& shapeName) const;
    /// Appends a frame to the named shape (creating the shape at the end when it is new).
    void AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                            std::vector<Vec3> deltaVertices, std::vector<Vec3> deltaNormals,
                            std::vector<Vec3> deltaTangents);
    void ClearBlendShapes();

    /// Smooth normals from the triangles (area weighted).
    void RecalculateNormals();
    void RecalculateBounds();
    /// Local-space box of the vertices, as of the last RecalculateBounds or SetVertices.
    const Bounds& LocalBounds() const { return bounds_; }

    bool IsSkinned() const { return !boneWeights_.empty(); }
    /// "" when the arrays line up and every index is in range; else what is wrong. Drawing
    /// refuses a mesh that fails this instead of reading past its arrays.
    std::string Validate() const;

    uint64_t Id() const { return id_; }
    uint64_t Revision() const { return revision_; }

private:
    void Touch() { ++revision_; }

    uint64_t id_;
    uint64_t revision_ = 1;
    std::vector<Vec3> vertices_;
    std::vector<Vec3> normals_;
    std::vector<Vec2> uv_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Mat4> bindPoses_;
    std::vector<std::vector<uint32_t>> subMeshes_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
};

}  // namespace vantage
