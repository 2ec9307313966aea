/*
 * Keeps what renderers have in common: the list of enabled ones, cached bounds, stillness and
 * materials, and for mesh renderers the mesh lookup and the default material. The material getters
 * go through EnsureMaterials, which builds the defaults on first use and syncs them with the
 * fields on later calls too. materials_ and ownInstance_ run in parallel: flag i says whether
 * material i is this renderer's own to change, so the two must be resized together.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/EnabledList.h"
#include "engine/render/MeshLibrary.h"

namespace vantage {

const std::vector<Renderer*>& Renderer::All() { return EnabledList<Renderer>::Items(); }

void Renderer::OnEnable() {
    EnabledList<Renderer>::Add(this);
    boundsCached_ = false;
}

const Bounds& Renderer::CachedWorldBounds() {
    const std::optional<uint64_t> content = ContentRevision();
    const uint64_t placement = transform().WorldVersion();
    // Without a content revision the box is measured at every call. With one, placement 7 and
    // content 3 return the stored box until either number differs.
    if (!content || !boundsCached_ || placement != boundsPlacement_ || *content != boundsContent_) {
        bounds_ = WorldBounds();
        boundsCached_ = content.has_value();
        boundsPlacement_ = placement;
        boundsContent_ = content.value_or(0);
    }
    return bounds_;
}

bool Renderer::IsStill(int64_t frame) {
    const std::optional<uint64_t> content = ContentRevision();
    if (!content) return false;
    const uint64_t placement = transform().WorldVersion();
    // The placement starts at the largest uint64_t, so the first call normally counts as a change
    // and starts the wait. A change seen at frame 100 gives false up to frame 129 and true from
    // 130.
    if (placement != stillPlacement_ || *content != stillContent_) {
        stillPlacement_ = placement;
        stillContent_ = *content;
        movedAtFrame_ = frame;
    }
    return frame - movedAtFrame_ >= kStillFrames;
}

void Renderer::OnDisable() {
    EnabledList<Renderer>::Remove(this);
    // A disabled renderer is off the enabled list, so the flag is cleared here rather than left to
    // a later pass.
    visible_ = false;
}

void Renderer::EnsureMaterials() {
    if (!materialsReady_) {
        materials_ = DefaultMaterials();
        ownInstance_.assign(materials_.size(), true);  // made for this renderer alone
        usesDefault_ = true;
        materialsReady_ = true;
    }
    // Runs at each call, not just the first, so that changes to the fields or the default material
    // since then are carried over.
    if (usesDefault_ && !materials_.empty() && materials_[0]) SyncDefaultMaterial(*materials_[0]);
}

const std::vector<std::shared_ptr<Material>>& Renderer::SharedMaterials() {
    EnsureMaterials();
    return materials_;
}

std::shared_ptr<Material> Renderer::SharedMaterial() {
    EnsureMaterials();
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterials({std::move(material)});
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    ownInstance_.assign(materials_.size(), false);
    // From here on the colour and texture fields no longer touch the materials.
    usesDefault_ = false;
    materialsReady_ = true;
}

Material* Renderer::OwnMaterial(size_t i) {
    // An empty slot gets a plain new material, so callers receive no null entry. The index must be
    // in range.
    if (!materials_[i]) materials_[i] = std::make_shared<Material>();
    if (!ownInstance_[i]) {
        materials_[i] = materials_[i]->Clone();
        ownInstance_[i] = true;
    }
    return materials_[i].get();
}

Material* Renderer::GetMaterial() {
    EnsureMaterials();
    // Every material becomes this renderer's own, as GetMaterials makes them, without the list.
    for (size_t i = 0; i < materials_.size(); ++i) OwnMaterial(i);
    return materials_.empty() ? nullptr : materials_[0].get();
}

std::vector<Material*> Renderer::GetMaterials() {
    EnsureMaterials();
    std::vector<Material*> out;
    for (size_t i = 0; i < materials_.size(); ++i) out.push_back(OwnMaterial(i));
    return out;
}

// ---- MeshDrawer ------------------------------------------------------------------------------

std::shared_ptr<Mesh> MeshDrawer::SharedMesh() {
    if (setInCode_) return mesh_;
    if (mesh != resolvedName_) {
        // Noted before the lookup, so a name that fails is not looked up and logged again until
        // `mesh` changes.
        resolvedName_ = mesh;
        mesh_ = nullptr;
        if (!mesh.empty()) {
            std::string error;
            mesh_ = MeshLibrary::Get(mesh, error);
            if (!mesh_) Log::Warningf("{}: {}", gameObject().Path(), error);
        }
    }
    return mesh_;
}

void MeshDrawer::SetSharedMesh(std::shared_ptr<Mesh> m) {
    mesh_ = std::move(m);
    // Stays set, so later changes of the `mesh` name are ignored, even when the mesh given was
    // null.
    setInCode_ = true;
}

std::vector<std::shared_ptr<Material>> MeshDrawer::DefaultMaterials() {
    auto m = std::make_shared<Material>(color);
    // Marking the colour as synced and the texture as not synced makes the call below load the
    // texture and leave the colour as built.
    syncedColor_ = color;
    syncedTexture_.clear();
    SyncDefaultMaterial(*m);
    return {m};
}

void MeshDrawer::SyncDefaultMaterial(Material& m) {
    // A change of the field (scene file, script) wins; otherwise code changed the material and
    // the field follows it.
    if (!(color == syncedColor_))
        m.color = color;
    else
        color = m.color;
    // With white on both sides, a field set to red turns the material red; a material then set to
    // blue turns the field blue. The texture goes one way only, from field to material.
    syncedColor_ = color;
    if (texture.path != syncedTexture_) {
        syncedTexture_ = texture.path;
        m.texture = nullptr;
        if (!texture.Empty()) {
            std::string error;
            m.texture = TextureLibrary::Get(texture.path, error);
            if (!m.texture) Log::Warningf("{}: {}", gameObject().Path(), error);
        }
    }
}

}  // namespace vantage
