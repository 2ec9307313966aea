/*
 * Stores a mesh's arrays and raises the revision with each setter call, so that id and revision
 * together tell whether a copy made earlier is still current. Setters take their arrays without
 * comparing them with the others, which lets them be filled in any order; Validate compares them
 * once they are all there. New positions refresh the bounds but leave the normals as they were
 * until those are set or recalculated.
 */
#include "engine/render/Mesh.h"

#include <atomic>

namespace vantage {

namespace {
// Starts at 1, which leaves 0 free to stand for "no mesh" in the frame signature. Atomic, so
// meshes made on different threads still get different ids.
std::atomic<uint64_t> nextMeshId{1};
// Triangles returns a reference, so its empty answer has to outlive the call.
const std::vector<uint32_t> kNoTriangles;
}  // namespace

Mesh::Mesh() : id_(nextMeshId++) {}

std::shared_ptr<Mesh> Mesh::Clone() const {
    auto m = std::make_shared<Mesh>();
    // The assignment below overwrites the new id with the source's, so it is saved here and put
    // back. Two meshes sharing an id and a revision would look the same to the frame signature.
    const uint64_t id = m->id_;
    *m = *this;  // copies the data; enable_shared_from_this keeps the new owner
    m->id_ = id;
    m->revision_ = 1;
    return m;
}

void Mesh::SetVertices(std::vector<Vec3> v) {
    vertices_ = std::move(v);
    RecalculateBounds();
    Touch();
}
void Mesh::SetNormals(std::vector<Vec3> n) {
    normals_ = std::move(n);
    Touch();
}
void Mesh::SwapVerticesAndNormals(std::vector<Vec3>& v, std::vector<Vec3>& n) {
    vertices_.swap(v);
    normals_.swap(n);
    RecalculateBounds();
    Touch();
}
void Mesh::SetUv(std::vector<Vec2> uv) {
    uv_ = std::move(uv);
    Touch();
}
void Mesh::SetBoneWeights(std::vector<BoneWeight> w) {
    boneWeights_ = std::move(w);
    Touch();
}
void Mesh::SetBindPoses(std::vector<Mat4> p) {
    bindPoses_ = std::move(p);
    Touch();
}

void Mesh::SetSubMeshCount(int count) {
    subMeshes_.resize(size_t(std::max(0, count)));
    Touch();
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) return kNoTriangles;
    return subMeshes_[size_t(subMesh)];
}

void Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0) return;
    // Setting sub-mesh 2 of an empty mesh also creates 0 and 1, without triangles.
    if (subMesh >= SubMeshCount()) subMeshes_.resize(size_t(subMesh) + 1);
    subMeshes_[size_t(subMesh)] = std::move(indices);
    Touch();
}

std::vector<uint32_t> Mesh::AllTriangles() const {
    std::vector<uint32_t> all;
    for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
    return all;
}

int Mesh::BlendShapeIndex(const std::string& shapeName) const {
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return int(i);
    return -1;
}

void Mesh::AddBlendShapeFrame(const std::string& shapeName, float frameWeight,
                              std::vector<Vec3> deltaVertices, std::vector<Vec3> deltaNormals,
                              std::vector<Vec3> deltaTangents) {
    int index = BlendShapeIndex(shapeName);
    if (index < 0) {
        blendShapes_.push_back({shapeName, {}});
        index = int(blendShapes_.size()) - 1;
    }
    // Frames stay in the order of the calls; frameWeight does not sort them.
    blendShapes_[size_t(index)].frames.push_back(
        {frameWeight, std::move(deltaVertices), std::move(deltaNormals), std::move(deltaTangents)});
    Touch();
}

void Mesh::ClearBlendShapes() {
    blendShapes_.clear();
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> n(vertices_.size(), Vec3(0));
    const size_t count = vertices_.size();
    for (const auto& tris : subMeshes_)
        for (size_t i = 0; i + 2 < tris.size(); i += 3) {
            const uint32_t a = tris[i], b = tris[i + 1], c = tris[i + 2];
            // A triangle with an index out of range adds nothing here, so this can run before
            // Validate reports it.
            if (a >= count || b >= count || c >= count) continue;
            // Clockwise front faces: this cross product points out of the front.
            const Vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            // The sum uses the cross product at its full length, twice the triangle's area, so
            // large faces weigh more: a right triangle with legs of 2 adds length 4, one with legs
            // of 1 adds length 1.
            n[a] += face;
            n[b] += face;
            n[c] += face;
        }
    for (Vec3& v : n) v = math::SafeNormalize(v);
    normals_ = std::move(n);
    Touch();
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    // Growing from a real vertex keeps the box tight; starting at the origin would stretch it
    // there for a mesh that lies elsewhere.
    bounds_ = {vertices_[0], vertices_[0]};
    for (const Vec3& v : vertices_) bounds_.Encapsulate(v);
}

// Normals, UVs and bone weights may be left out, but when present need one entry per vertex. Only
// the first problem found is returned.
std::string Mesh::Validate() const {
    const size_t n = vertices_.size();
    if (!normals_.empty() && normals_.size() != n)
        return "has " + std::to_string(normals_.size()) + " normals for " + std::to_string(n) +
               " vertices";
    if (!uv_.empty() && uv_.size() != n)
        return "has " + std::to_string(uv_.size()) + " UVs for " + std::to_string(n) + " vertices";
    if (!boneWeights_.empty() && boneWeights_.size() != n)
        return "has " + std::to_string(boneWeights_.size()) + " bone weights for " +
               std::to_string(n) + " vertices";
    for (size_t s = 0; s < subMeshes_.size(); ++s) {
        if (subMeshes_[s].size() % 3 != 0)
            return "sub-mesh " + std::to_string(s) + " has an index count that is not a multiple of 3";
        for (uint32_t i : subMeshes_[s])
            if (i >= n)
                return "sub-mesh " + std::to_string(s) + " uses vertex " + std::to_string(i) +
                       " of " + std::to_string(n);
    }
    return "";
}

}  // namespace vantage
