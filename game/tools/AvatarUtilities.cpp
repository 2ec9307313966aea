/*
 * Builds one skinned mesh out of several that share a skeleton. The first Combine makes an object
 * to hold the renderer and passes it to the second, which does the merging: it groups sub-meshes
 * by material, appends each source mesh's vertices once, shifts the triangle indices to match, and
 * rebuilds the blend shapes over the joined vertices. Vertices, UVs, weights and shape deltas must
 * all follow the same mesh order, which copyOrder records.
 */
#include "game/tools/AvatarUtilities.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace vantage::Utility {

namespace {

/// A map that walks its keys in the order they were first inserted.
template <typename K, typename V>
class InsertionOrderMap {
public:
    // Adds an empty value for a new key, as std::map does. The returned reference lasts only until
    // the next new key, since entries_ may then move its storage.
    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end()) return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }
    bool Contains(const K& key) const { return index_.count(key) > 0; }
    const std::vector<std::pair<K, V>>& Entries() const { return entries_; }
    size_t Size() const { return entries_.size(); }

private:
    // Position of each key in entries_; the positions stay right because entries are only
    // appended.
    std::map<K, size_t> index_;
    std::vector<std::pair<K, V>> entries_;
};

using MeshPtr = std::shared_ptr<Mesh>;
using MaterialPtr = std::shared_ptr<Material>;

}  // namespace

SkinnedMeshRenderer* AvatarUtilities::Combine(Transform& baseBone, const std::vector<ObjectHandle>& bones,
                                              const std::vector<SkinnedMeshData>& skinnedMeshes) {
    if (skinnedMeshes.empty()) return nullptr;
    GameObject& bone = baseBone.gameObject();
    GameObject* holder = bone.GetWorld().CreateObject(bone.Name() + "_Skin", baseBone.Parent());
    holder->SetLayer(bone.Layer());
    holder->transform().SetLocalPosition(Vec3(0));
    holder->transform().SetLocalRotation(math::Identity());
    auto* renderer = holder->AddComponent<SkinnedMeshRenderer>();
    Combine(*renderer, baseBone, bones, skinnedMeshes);
    return renderer;
}

void AvatarUtilities::Combine(SkinnedMeshRenderer& skinnedMeshRenderer, Transform& baseBone,
                              const std::vector<ObjectHandle>& bones, const std::vector<SkinnedMeshData>& skinnedMeshes) {
    if (skinnedMeshes.empty()) return;
    // One set of bind poses serves the whole result, so the parts must agree on bone order and
    // bind pose. Bone indices are copied unchanged: index 7 means bones[7] in every part.
    const std::vector<Mat4> bindPoses = skinnedMeshes.front().mesh->BindPoses();

    // Sub-meshes grouped by the material they are drawn with.
    InsertionOrderMap<MaterialPtr, std::vector<std::pair<MeshPtr, int>>> byMaterial;
    // Keyed by mesh, so a mesh listed twice has one entry here and its vertices are copied once,
    // though its triangles are added for each listing.
    std::map<const Mesh*, std::vector<BoneWeight>> boneWeights;
    for (const SkinnedMeshData& part : skinnedMeshes) {
        boneWeights[part.mesh.get()] = part.mesh->BoneWeights();
        for (int j = 0; j < part.mesh->SubMeshCount(); ++j)
            byMaterial[part.materials[size_t(j)]].emplace_back(part.mesh, j);
    }

    auto combined = std::make_shared<Mesh>();
    combined->name = baseBone.gameObject().Name() + " (combined)";
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<BoneWeight> weights;
    std::vector<std::vector<uint32_t>> trianglesByMaterial;
    std::vector<MaterialPtr> materials(byMaterial.Size());
    std::map<const Mesh*, uint32_t> vertexOffset;
    std::vector<MeshPtr> copyOrder;
    std::vector<std::string> shapeNames;
    uint32_t offset = 0;

    size_t k = 0;
    for (const auto& [material, pairs] : byMaterial.Entries()) {
        // Materials and triangle lists fill in the same order, so sub-mesh i is drawn with
        // materials[i].
        materials[k++] = material;
        std::vector<uint32_t> triangles;
        for (const auto& [mesh, j] : pairs) {
            // A mesh with several materials comes up in several groups; only the first meeting
            // copies its vertices, and later ones reuse the stored offset.
            if (!vertexOffset.count(mesh.get())) {
                vertices.insert(vertices.end(), mesh->Vertices().begin(), mesh->Vertices().end());
                uv.insert(uv.end(), mesh->Uv().begin(), mesh->Uv().end());
                const auto& w = boneWeights[mesh.get()];
                weights.insert(weights.end(), w.begin(), w.end());
                vertexOffset[mesh.get()] = offset;
                copyOrder.push_back(mesh);
                offset += uint32_t(mesh->Vertices().size());
            }
            // With a body of 100 vertices copied first and hair of 40 next, the hair's base is 100
            // and its index 5 becomes 105.
            const uint32_t base = vertexOffset[mesh.get()];
            for (uint32_t index : mesh->Triangles(j)) triangles.push_back(index + base);
            for (int s = 0; s < mesh->BlendShapeCount(); ++s) {
                const std::string& name = mesh->GetBlendShape(s).name;
                // Shapes are matched by name, so a name found in two meshes becomes one shape that
                // moves both.
                if (std::find(shapeNames.begin(), shapeNames.end(), name) == shapeNames.end())
                    shapeNames.push_back(name);
            }
        }
        trianglesByMaterial.push_back(std::move(triangles));
    }

    combined->SetVertices(std::move(vertices));
    combined->SetUv(std::move(uv));
    combined->SetBoneWeights(std::move(weights));
    // The count comes first so that each index passed to SetTriangles below already exists.
    combined->SetSubMeshCount(int(trianglesByMaterial.size()));
    for (size_t i = 0; i < trianglesByMaterial.size(); ++i)
        combined->SetTriangles(std::move(trianglesByMaterial[i]), int(i));

    for (const std::string& name : shapeNames) {
        BlendWeightData rest, full;
        for (const MeshPtr& mesh : copyOrder) {
            const size_t n = mesh->Vertices().size();
            std::vector<Vec3> dv(n, Vec3(0)), dn(n, Vec3(0)), dt(n, Vec3(0));
            // Taken while the arrays are still zero, which makes the rest frame a shape with no
            // movement. A mesh without this shape adds zeros to the full frame too, keeping both
            // as long as the vertex list.
            rest.deltaVerts.insert(rest.deltaVerts.end(), dv.begin(), dv.end());
            rest.deltaNormals.insert(rest.deltaNormals.end(), dn.begin(), dn.end());
            rest.deltaTangents.insert(rest.deltaTangents.end(), dt.begin(), dt.end());
            if (const int s = mesh->BlendShapeIndex(name); s >= 0 && !mesh->GetBlendShape(s).frames.empty()) {
                // Only the last frame is carried over; any frames between are dropped.
                const BlendShapeFrame& last = mesh->GetBlendShape(s).frames.back();
                // Stops at the shorter length, so a missing or short delta list leaves zeros for
                // the remaining vertices.
                auto fill = [n](std::vector<Vec3>& to, const std::vector<Vec3>& from) {
                    for (size_t i = 0; i < n && i < from.size(); ++i) to[i] = from[i];
                };
                fill(dv, last.deltaVertices);
                fill(dn, last.deltaNormals);
                fill(dt, last.deltaTangents);
            }
            full.deltaVerts.insert(full.deltaVerts.end(), dv.begin(), dv.end());
            full.deltaNormals.insert(full.deltaNormals.end(), dn.begin(), dn.end());
            full.deltaTangents.insert(full.deltaTangents.end(), dt.begin(), dt.end());
        }
        // Frames at 0 and 1 give the combined shape a weight range of 0 to 1, whatever range the
        // source used.
        combined->AddBlendShapeFrame(name, 0, std::move(rest.deltaVerts), std::move(rest.deltaNormals),
                                     std::move(rest.deltaTangents));
        combined->AddBlendShapeFrame(name, 1, std::move(full.deltaVerts), std::move(full.deltaNormals),
                                     std::move(full.deltaTangents));
    }

    skinnedMeshRenderer.SetSharedMesh(combined);
    skinnedMeshRenderer.bones = bones;
    skinnedMeshRenderer.rootBone = &baseBone.gameObject();
    combined->SetBindPoses(bindPoses);
    // Needs the vertices and triangles set above, as no source normals were copied.
    combined->RecalculateNormals();
    combined->RecalculateBounds();
    skinnedMeshRenderer.SetSharedMaterials(std::move(materials));
}

}  // namespace vantage::Utility
