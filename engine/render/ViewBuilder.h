#pragma once
// Turns the enabled renderers into one camera's ViewData: culled against the camera's frustum
// (and the sun's shadow volume for casters), opaque draws sorted and merged into instanced
// batches by mesh, sub-mesh and texture, transparent draws sorted far to near; the registered
// distortion sources it sees, in their order.
#include <unordered_map>
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/RenderBackend.h"

namespace vantage {

class World;
class Renderer;
class ParticleEmitter;

class ViewBuilder {
public:
    void Build(Camera& camera, World& world, const QualityLevel& quality, float aspect, ViewData& out,
               FrameStats& stats);

private:
    struct Item {
        const Mesh* mesh;
        uint64_t meshId;
        int subMesh;
        const Texture* texture;
        bool unlit;
        bool transparent;
        bool particle;  // additive or alpha-blended sprites, drawn two-sided
        bool additive;
        float distance;  // from the camera, for transparent ordering
        InstanceData instance;
        uint32_t sequence = 0;  // the order collected in: sorting keeps it among equals
    };
    struct SkinnedItem {
        SkinnedDraw draw;
        std::vector<Mat4>* palette;
    };

    void Collect(Renderer& r, const Quat& cameraRotation, const Vec3& cameraPosition, bool forShadows,
                 std::vector<Item>& items, DrawList& skinnedOut);
    void CollectParticles(ParticleEmitter& e, const Quat& cameraRotation, const Vec3& cameraPosition, FrameStats& stats);
    void CollectPointLights(World& world, const Frustum& frustum, const Vec3& cameraPosition, ViewData& out);
    void MakeBatches(std::vector<Item>& items, DrawList& out);
    /// Where `r` is drawn for this camera (sprites and decals turn to it).
    Mat4 ModelOf(Renderer& r, const Quat& cameraRotation, const Vec3& cameraPosition) const;
    void CollectDistortion(Camera& camera, World& world, const Frustum& frustum, DrawList& out, FrameStats& stats);
    bool MeshUsable(const Mesh& mesh);

    float viewHeightPerUnit_ = 1;  // of the camera being built
    FrameStats* stats_ = nullptr;
    std::vector<Item> items_;
    std::vector<Item> casterItems_;
    std::vector<Item> stillCasterItems_;
    std::vector<Mat4> palette_;
    std::vector<float> nearest_;  // per batch being made: its nearest instance's distance
    std::vector<size_t> order_;
    std::vector<DrawBatch> sorted_;
    std::unordered_map<uint64_t, uint64_t> checkedMeshes_;  // mesh id → revision found valid
    std::unordered_map<uint64_t, uint64_t> reportedMeshes_;  // mesh id → revision reported broken
};

}  // namespace vantage
