/*
 * Deforms a mesh by blend shapes on the CPU, gives the matrices by which its bones carry it, and
 * finds the box it fills in the world. Stored weights feed DeformedMesh, which adds their deltas
 * to a copy of the shared mesh and keeps that copy until a weight or the source changes.
 * WorldBounds works from the shared mesh and from boxes per bone, cached by the mesh's id and
 * revision. The palette is computed afresh on each call, so it follows the bones' current
 * transforms.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

namespace vantage {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < int(blendWeights_.size()) ? blendWeights_[size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) return;
    // Weights may be set before a mesh is known; slots skipped on the way read as zero.
    if (index >= int(blendWeights_.size())) blendWeights_.resize(size_t(index) + 1, 0.0f);
    // An unchanged value leaves weightsChanged_ alone, so writing the same weight every frame does
    // not bring a new deformation.
    if (blendWeights_[size_t(index)] == weight) return;
    blendWeights_[size_t(index)] = weight;
    weightsChanged_ = true;
}

void SkinnedMeshRenderer::BonePalette(std::vector<Mat4>& out) const {
    auto self = const_cast<SkinnedMeshRenderer*>(this)->SharedMesh();
    const std::vector<Mat4>* poses = self ? &self->BindPoses() : nullptr;
    out.clear();
    for (size_t i = 0; i < bones.size(); ++i) {
        GameObject* bone = bones[i].Get();
        const Mat4 pose = poses && i < poses->size() ? (*poses)[i] : Mat4(1);
        // A missing bone still takes its place in the list, because the mesh's weights find
        // matrices by index and a gap would shift those after it.
        out.push_back(bone ? bone->transform().LocalToWorld() * pose : Mat4(1));
    }
}

namespace {

/// The delta of one shape at `weight`: between the frames around it, scaled up from zero below
/// the first frame, held at the last frame above it.
void AddShape(const BlendShape& shape, float weight, std::vector<Vec3>& v, std::vector<Vec3>& n) {
    const auto& f = shape.frames;
    if (f.empty() || weight == 0) return;
    auto add = [&](const BlendShapeFrame& frame, float k) {
        for (size_t i = 0; i < v.size() && i < frame.deltaVertices.size(); ++i) v[i] += frame.deltaVertices[i] * k;
        for (size_t i = 0; i < n.size() && i < frame.deltaNormals.size(); ++i) n[i] += frame.deltaNormals[i] * k;
    };
    if (weight <= f.front().weight || f.size() == 1) {
        // With a first frame at 100, weight 25 gives k = 0.25. Negative weights then end at 0, and
        // a lone frame is held at 1 above its own weight. A first frame at weight 0 is applied
        // whole, which avoids the division.
        const float k = f.front().weight != 0 ? std::clamp(weight / f.front().weight, 0.0f, 1.0f) : 1.0f;
        add(f.front(), k);
        return;
    }
    for (size_t i = 1; i < f.size(); ++i)
        if (weight <= f[i].weight || i + 1 == f.size()) {
            // Frames must rise in weight. With frames at 50 and 100, weight 75 gives t = 0.5, half
            // of each; weight 130 reaches the last frame and clamps to t = 1.
            const float span = f[i].weight - f[i - 1].weight;
            const float t = span != 0 ? std::clamp((weight - f[i - 1].weight) / span, 0.0f, 1.0f) : 1.0f;
            add(f[i - 1], 1 - t);
            add(f[i], t);
            return;
        }
}

}  // namespace

std::shared_ptr<Mesh> SkinnedMeshRenderer::DeformedMesh() {
    auto source = SharedMesh();
    if (!source) return nullptr;
    const bool anyWeight = std::any_of(blendWeights_.begin(), blendWeights_.end(), [](float w) { return w != 0; });
    // This hands out the shared mesh itself, so a caller must not change what it gets.
    if (!anyWeight || source->BlendShapeCount() == 0) return source;
    if (deformed_ && !weightsChanged_ && deformedFrom_ == source->Id() && deformedRevision_ == source->Revision())
        return deformed_;
    // Into the lists the last deformation gave back, so that a face moving every frame
    // allocates nothing.
    std::vector<Vec3>& v = spareVertices_;
    std::vector<Vec3>& n = spareNormals_;
    // Starting from the source each time keeps earlier deformations from adding up.
    v.assign(source->Vertices().begin(), source->Vertices().end());
    n.assign(source->Normals().begin(), source->Normals().end());
    for (int s = 0; s < source->BlendShapeCount(); ++s) AddShape(source->GetBlendShape(s), GetBlendShapeWeight(s), v, n);
    for (Vec3& x : n) x = math::SafeNormalize(x);
    if (!deformed_ || deformedFrom_ != source->Id() || deformedRevision_ != source->Revision())
        deformed_ = source->Clone();
    deformed_->SwapVerticesAndNormals(v, n);
    deformedFrom_ = source->Id();
    deformedRevision_ = source->Revision();
    weightsChanged_ = false;
    return deformed_;
}

const std::vector<Bounds>& SkinnedMeshRenderer::BoneBoxes(const Mesh& mesh) {
    if (boxesFrom_ == mesh.Id() && boxesRevision_ == mesh.Revision()) return boneBoxes_;
    boxesFrom_ = mesh.Id();
    boxesRevision_ = mesh.Revision();
    const auto& poses = mesh.BindPoses();
    const auto& vertices = mesh.Vertices();
    const auto& weights = mesh.BoneWeights();
    // The most any blend shape moves each vertex.
    std::vector<float> shift(vertices.size(), 0.0f);
    for (int s = 0; s < mesh.BlendShapeCount(); ++s)
        for (const BlendShapeFrame& f : mesh.GetBlendShape(s).frames)
            for (size_t i = 0; i < shift.size() && i < f.deltaVertices.size(); ++i)
                shift[i] = std::max(shift[i], glm::length(f.deltaVertices[i]));
    // Inverted boxes mark bones without vertices: the first Encapsulate replaces both corners, and
    // WorldBounds skips a box that is still inverted.
    boneBoxes_.assign(poses.size(), Bounds{Vec3(1e30f), Vec3(-1e30f)});
    for (size_t i = 0; i < vertices.size() && i < weights.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            const int b = weights[i].boneIndex[size_t(k)];
            if (weights[i].weight[size_t(k)] <= 0 || b < 0 || b >= int(poses.size())) continue;
            // The bind pose takes the vertex into the bone's own space, so the box does not depend
            // on the current pose and animation does not spoil the cache.
            const Vec3 local(poses[size_t(b)] * Vec4(vertices[i], 1));
            boneBoxes_[size_t(b)].Encapsulate(Bounds{local - Vec3(shift[i]), local + Vec3(shift[i])});
        }
    return boneBoxes_;
}

Bounds SkinnedMeshRenderer::WorldBounds() {
    auto mesh = SharedMesh();
    if (mesh && mesh->IsSkinned()) {
        // A skinned vertex is a blend of where its bones carry it, each inside its bone's box,
        // so the box around the carried boxes holds it.
        const std::vector<Bounds>& boxes = BoneBoxes(*mesh);
        Bounds b;
        bool any = false;
        for (size_t i = 0; i < bones.size() && i < boxes.size(); ++i) {
            GameObject* bone = bones[i].Get();
            if (!bone || boxes[i].min.x > boxes[i].max.x) continue;
            const Bounds carried = boxes[i].Transformed(bone->transform().LocalToWorld());
            if (!any) b = carried;
            b.Encapsulate(carried);
            any = true;
        }
        if (any) return b;
    }
    // Without usable bone boxes, the box goes around the bones' positions. With no bone left
    // either, the mesh's own box is placed by the root or this object, and without a mesh it is a
    // point here.
    const Vec3 own = transform().Position();
    Bounds b{own, own};
    bool any = false;
    for (const auto& h : bones)
        if (GameObject* bone = h.Get()) {
            const Vec3 p = bone->transform().Position();
            if (!any) b = {p, p};
            b.Encapsulate(p);
            any = true;
        }
    if (!any) {
        GameObject* root = rootBone.Get();
        const Mat4 m = root ? root->transform().LocalToWorld() : transform().LocalToWorld();
        return mesh ? mesh->LocalBounds().Transformed(m) : b;
    }
    // The skin lies around the bones: pad by half the mesh's largest size.
    if (mesh) {
        const Vec3 s = mesh->LocalBounds().Size();
        b.Expand(std::max({s.x, s.y, s.z}));
    }
    return b;
}

}  // namespace vantage
