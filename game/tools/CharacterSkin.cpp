/*
 * Replaces the part objects of each level of detail with one merged renderer and hands the
 * renderers to a LodGroup. Awake does the work: it gathers a level's parts, builds a key from
 * their meshes and shared materials, and either reuses the cached result for that key or has
 * AvatarUtilities build it. Both caches are static, so they serve all characters and keep their
 * meshes and materials alive for the program's run.
 */
#include "game/tools/CharacterSkin.h"

#include <map>
#include <string>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/tools/AvatarUtilities.h"

namespace vantage {

namespace {

using Utility::AvatarUtilities;

struct Merged {
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
};

/// One material per colour and texture, so parts of one colour share a sub-mesh.
std::shared_ptr<Material> SharedMaterial(const SkinnedMeshRenderer& part) {
    static std::map<std::string, std::shared_ptr<Material>> materials;
    const Color& c = part.color;
    // Four decimals decide equality: 0.50001 and 0.50002 both print as 0.5000 and share a
    // material.
    const std::string key = fmt::format("{:.4f} {:.4f} {:.4f} {:.4f} {}", c.r, c.g, c.b, c.a, part.texture.path);
    auto& m = materials[key];
    if (!m) {
        auto* self = const_cast<SkinnedMeshRenderer*>(&part);
        // Cloned so that naming it leaves the part's own material untouched.
        m = self->SharedMaterial() ? self->SharedMaterial()->Clone() : std::make_shared<Material>(c);
        m->name = key;
    }
    return m;
}

std::map<std::string, Merged>& MergedMeshes() {
    static std::map<std::string, Merged> merged;
    return merged;
}

}  // namespace

SkinnedMeshRenderer* CharacterSkin::Level(int level) const {
    // Counts only the levels that gave a renderer: if the second of three lods is empty, Level(1)
    // is the third.
    return level >= 0 && level < int(merged_.size()) ? merged_[size_t(level)].Get() : nullptr;
}

void CharacterSkin::Awake() {
    GameObject* root = rootBone.Get();
    if (!root) {
        Log::Warningf("{}: CharacterSkin has no root bone", gameObject().Path());
        return;
    }
    std::vector<Renderer*> levels;
    for (const ObjectHandle& lod : lods) {
        GameObject* holder = lod.Get();
        if (!holder) continue;
        std::vector<AvatarUtilities::SkinnedMeshData> parts;
        std::string key;
        bool shadows = false;
        for (SkinnedMeshRenderer* part : holder->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
            std::shared_ptr<Mesh> mesh = part->SharedMesh();
            if (!mesh) continue;
            auto material = SharedMaterial(*part);
            // Repeats the material for each sub-mesh, as Combine expects; a part with three
            // sub-meshes still ends up in one.
            parts.emplace_back(mesh, std::vector<std::shared_ptr<Material>>(size_t(mesh->SubMeshCount()), material));
            // The address can stand for the material because SharedMaterial's static map never
            // frees it. Part order counts too: the same parts in another order make another key.
            key += fmt::format("{}:{} ", mesh->Id(), static_cast<const void*>(material.get()));
            shadows = shadows || part->castShadows;
        }
        // Switched off first so that the parts stop showing beside the merged skin; their meshes
        // live on through the pointers in parts.
        holder->SetActive(false);
        gameObject().GetWorld().Destroy(holder);
        if (parts.empty()) continue;

        SkinnedMeshRenderer* renderer = nullptr;
        auto& cache = MergedMeshes();
        if (auto it = cache.find(key); it != cache.end()) {
            GameObject* skin = gameObject().GetWorld().CreateObject(root->Name() + "_Skin", root->transform().Parent());
            skin->SetLayer(root->Layer());
            renderer = skin->AddComponent<SkinnedMeshRenderer>();
            renderer->SetSharedMesh(it->second.mesh);
            renderer->SetSharedMaterials(it->second.materials);
            // Mesh and materials are shared, but the bones must be this character's own, or it
            // would follow another's pose.
            renderer->bones = bones;
            renderer->rootBone = root;
        } else {
            renderer = AvatarUtilities::Combine(root->transform(), bones, parts);
            cache[key] = {renderer->SharedMesh(), renderer->SharedMaterials()};
        }
        renderer->gameObject().SetName(holder->Name() + "_Skin");
        renderer->castShadows = shadows;
        levels.push_back(renderer);
        merged_.emplace_back(renderer);
    }
    auto* group = GetComponent<LodGroup>();
    // A LodGroup already on the object is reused, and its levels and sizes are overwritten below.
    if (!group) group = gameObject().AddComponent<LodGroup>();
    group->SetLevels(levels);
    group->screenHeights = screenHeights;
    group->size = size;
}

}  // namespace vantage
