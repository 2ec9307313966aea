#pragma once
// The base of everything that draws: its materials (shared, or this renderer's own instances),
// its world bounds for culling, and whether some camera saw it at the last visibility pass.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"

namespace vantage {

class Mesh;

class Renderer : public Component {
public:
    /// Casts a shadow from the sun (at quality levels with shadows).
    bool castShadows = true;

    /// Every enabled renderer of every world, in order of enabling.
    static const std::vector<Renderer*>& All();

    /// Seen by at least one enabled camera at the last visibility pass.
    bool IsVisible() const { return visible_; }

    /// The materials drawn, one per sub-mesh (the last one repeats for further sub-meshes).
    const std::vector<std::shared_ptr<Material>>& SharedMaterials();
    std::shared_ptr<Material> SharedMaterial();
    void SetSharedMaterial(std::shared_ptr<Material> material);
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// This renderer's own copy of its first material, made on first use; changing it changes
    /// no other renderer.
    Material* GetMaterial();
    /// Own copies of every material.
    std::vector<Material*> GetMaterials();

    /// Box around what it draws, in world units.
    virtual Bounds WorldBounds() = 0;
    /// The same box, computed again only when the transform or what is drawn has changed: the
    /// static city's thousand renderers are measured once, not every frame and every camera.
    const Bounds& CachedWorldBounds();
    /// Neither its placement nor what it draws has changed for the last `kStillFrames` frames
    /// (counted by `frame`, the runtime's frame count): a caster the shadow map may keep.
    bool IsStill(int64_t frame);
    static constexpr int64_t kStillFrames = 30;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// What the bounds depend on besides the transform, or nullopt when they change without it
    /// (a skinned body's bones, a billboard facing the camera): then nothing is cached.
    virtual std::optional<uint64_t> ContentRevision() { return std::nullopt; }
    /// The materials that a renderer whose materials were never set draws (built from its
    /// scene-file fields).
    virtual std::vector<std::shared_ptr<Material>> DefaultMaterials() = 0;
    /// Lets a subclass keep its fields and its default material in step each frame.
    virtual void SyncDefaultMaterial(Material&) {}
    bool UsesDefaultMaterial() const { return usesDefault_; }

private:
    friend class Visibility;
    friend class LodGroup;
    friend class ViewBuilder;
    void EnsureMaterials();
    /// Material `i`, made this renderer's own copy first if it is shared.
    Material* OwnMaterial(size_t i);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> ownInstance_;
    bool materialsReady_ = false;
    bool usesDefault_ = false;
    bool visible_ = false;
    bool lodHidden_ = false;  // a level of detail the camera being drawn does not choose
    // The cached bounds and the placement they were measured at.
    Bounds bounds_;
    bool boundsCached_ = false;
    uint64_t boundsPlacement_ = 0, boundsContent_ = 0;
    // The placement last seen by IsStill, and the frame it changed.
    uint64_t stillPlacement_ = ~uint64_t(0), stillContent_ = 0;
    int64_t movedAtFrame_ = 0;
};

/// Shared by the renderers that draw a mesh: the mesh by name and the fields that make their
/// default material.
class MeshDrawer : public Renderer {
public:
    /// A built-in mesh name ("Box", "Sphere", "Capsule", "Cylinder", "Plane", "Quad") or an .obj
    /// asset path.
    std::string mesh;
    /// Colour of the default material (and kept in step with it).
    Color color = Color::White();
    /// Texture of the default material; empty for none.
    AssetRef texture;

    /// The mesh drawn: the one set in code, else the one named by `mesh`; nullptr when there is
    /// none (an unknown name is reported once).
    std::shared_ptr<Mesh> SharedMesh();
    void SetSharedMesh(std::shared_ptr<Mesh> m);

protected:
    std::vector<std::shared_ptr<Material>> DefaultMaterials() override;
    void SyncDefaultMaterial(Material& m) override;

private:
    std::shared_ptr<Mesh> mesh_;
    std::string resolvedName_;
    bool setInCode_ = false;
    Color syncedColor_ = Color::White();
    std::string syncedTexture_;
};

}  // namespace vantage
