/*
 * Turns a world seen by one camera into lists to draw: instanced batches, skinned meshes,
 * distortion, moving and still shadow casters, and the nearest point lights. Build sets up the
 * view, culls each renderer and passes it to Collect or CollectParticles, whose items MakeBatches
 * then sorts and merges. Build must set viewHeightPerUnit_ and stats_ before collecting, since the
 * helpers read them. The item, palette and sorting lists are members reused from call to call, so
 * one builder can run one Build at a time. Batches hold plain pointers, so meshes and textures
 * must live until the lists are drawn.
 */
#include "engine/render/ViewBuilder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/PointLight.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/effects/Decal.h"
#include "engine/render/effects/Distortion.h"
#include "engine/render/effects/ParticleEmitter.h"

namespace vantage {

namespace {

bool Drawable(Renderer& r, World& world) {
    return r.IsActiveAndEnabled() && !r.IsDestroying() && &r.gameObject().GetWorld() == &world &&
           !r.gameObject().IsDestroying();
}

Vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace

bool ViewBuilder::MeshUsable(const Mesh& mesh) {
    // A mesh that passed is not validated again until its revision changes. A failing one is
    // validated on each call, but warned about once per revision, so a broken mesh does not fill
    // the log every frame.
    if (auto it = checkedMeshes_.find(mesh.Id()); it != checkedMeshes_.end() && it->second == mesh.Revision())
        return true;
    const std::string problem = mesh.Validate();
    if (problem.empty()) {
        checkedMeshes_[mesh.Id()] = mesh.Revision();
        return true;
    }
    auto& reported = reportedMeshes_[mesh.Id()];
    if (reported != mesh.Revision()) {
        reported = mesh.Revision();
        Log::Warningf("mesh \"{}\" is not drawn: it {}", mesh.name, problem);
    }
    return false;
}

Mat4 ViewBuilder::ModelOf(Renderer& r, const Quat& cameraRotation, const Vec3& cameraPosition) const {
    // The decal test comes first, so a renderer that passes both casts gets the decal's matrix.
    if (auto* decal = dynamic_cast<Decal*>(&r)) return decal->ModelMatrixSeenFrom(cameraPosition, viewHeightPerUnit_);
    if (auto* sprite = dynamic_cast<SpriteRenderer*>(&r)) return sprite->ModelMatrix(cameraRotation);
    return r.transform().LocalToWorld();
}

void ViewBuilder::CollectDistortion(Camera& camera, World& world, const Frustum& frustum, DrawList& out,
                                    FrameStats& stats) {
    const Quat camRot = camera.transform().Rotation();
    const Vec3 camPos = camera.transform().Position();
    for (const DistortionSource* source : DistortionRegistry::Registered()) {
        Renderer* r = source->DistortionRenderer();
        auto* drawer = dynamic_cast<MeshDrawer*>(r);
        // A source without a renderer ends here too, since the cast of a null pointer gives null.
        if (!drawer || dynamic_cast<SkinnedMeshRenderer*>(r)) continue;
        GameObject& o = r->gameObject();
        // Unlike Drawable, this does not ask whether the renderer is enabled: one that is switched
        // off can still distort as long as its object is active.
        if (&o.GetWorld() != &world || !o.ActiveInHierarchy() || o.IsDestroying() || r->IsDestroying() ||
            !camera.DrawsLayer(o.Layer()))
            continue;
        r->SharedMaterials();  // keeps a default material in step with its renderer's fields
        const Material* m = source->DistortionMaterial();
        std::shared_ptr<Mesh> mesh = drawer->SharedMesh();
        if (!m || !m->texture || m->color.a <= 0 || !mesh || !MeshUsable(*mesh) || !frustum.Intersects(r->WorldBounds()))
            continue;
        const InstanceData instance{ModelOf(*r, camRot, camPos), ToVec4(m->color)};
        for (int s = 0; s < mesh->SubMeshCount(); ++s) {
            if (mesh->Triangles(s).empty()) continue;
            out.instances.push_back(instance);
            DrawBatch* last = out.batches.empty() ? nullptr : &out.batches.back();
            // Nothing is sorted here, so sources merge only when they follow each other with the
            // same mesh, part and texture. A mesh of two parts gives the order 0, 1, 0, 1 and
            // never merges.
            if (last && last->mesh == mesh.get() && last->subMesh == s && last->texture == m->texture.get()) {
                ++last->instanceCount;
                continue;
            }
            out.batches.push_back({mesh.get(), s, m->texture.get(), true, true, uint32_t(out.instances.size() - 1), 1});
        }
        ++stats.distortions;
    }
}

void ViewBuilder::Collect(Renderer& r, const Quat& cameraRotation, const Vec3& cameraPosition, bool forShadows,
                          std::vector<Item>& items, DrawList& skinnedOut) {
    auto* drawer = dynamic_cast<MeshDrawer*>(&r);
    if (!drawer) return;
    auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&r);
    // A renderer in view that also casts is collected twice in one Build; the second call finds
    // the deformation already done unless a weight changed between.
    std::shared_ptr<Mesh> mesh = skinned ? skinned->DeformedMesh() : drawer->SharedMesh();
    if (!mesh || !MeshUsable(*mesh)) return;
    const auto& materials = r.SharedMaterials();

    const Mat4 model = ModelOf(r, cameraRotation, cameraPosition);
    // Counted for the picture alone, or a decal that casts a shadow would count twice.
    if (!forShadows && stats_ && dynamic_cast<Decal*>(&r)) ++stats_->decals;

    uint32_t firstBone = 0, boneCount = 0;
    if (skinned && mesh->IsSkinned()) {
        skinned->BonePalette(palette_);
        if (palette_.size() > size_t(SkinnedMeshRenderer::kMaxBones)) palette_.resize(SkinnedMeshRenderer::kMaxBones);
        // With no bones the object's own matrix stands in as the single bone. It also keeps
        // boneCount above 0, which sends the mesh to the skinned list below.
        if (palette_.empty()) palette_.push_back(model);
        // The palettes of one list lie end to end. After a skeleton of 30 bones, one of 20 gets
        // firstBone 30 and boneCount 20, and its parts share that range.
        firstBone = uint32_t(skinnedOut.bonePalette.size());
        boneCount = uint32_t(palette_.size());
        skinnedOut.bonePalette.insert(skinnedOut.bonePalette.end(), palette_.begin(), palette_.end());
    }

    // Column 3 of the matrix is the object's position, so sorting goes by its origin and not by
    // its nearest surface.
    const float distance = glm::length(Vec3(model[3]) - cameraPosition);
    for (int s = 0; s < mesh->SubMeshCount(); ++s) {
        if (mesh->Triangles(s).empty()) continue;
        // When a mesh has more parts than materials, the last material serves the rest: 2
        // materials on 4 parts are used as 0, 1, 1, 1.
        const Material* m = materials.empty() ? nullptr : materials[size_t(std::min<int>(s, int(materials.size()) - 1))].get();
        static const Material kPlain;
        if (!m) m = &kPlain;
        const bool transparent = m->IsTransparent();
        if (forShadows && transparent) continue;
        const Texture* tex = m->texture ? m->texture.get() : Texture::White().get();
        // Skinned parts skip MakeBatches: each has its own bones, so they are not merged, and they
        // stay in the order collected.
        if (boneCount > 0) {
            skinnedOut.skinned.push_back({mesh.get(), s, tex, ToVec4(m->color), transparent, firstBone, boneCount});
            continue;
        }
        items.push_back({mesh.get(), mesh->Id(), s, tex, m->unlit, transparent, false, false, distance, {model, ToVec4(m->color)}});
    }
    // The deformed mesh is owned by its renderer, which outlives this frame's draw.
}

void ViewBuilder::CollectParticles(ParticleEmitter& e, const Quat& cameraRotation, const Vec3& cameraPosition,
                                   FrameStats& stats) {
    const ParticlePool& pool = e.Particles();
    if (pool.Count() == 0) return;
    const Mesh& quad = ParticleEmitter::QuadMesh();
    const auto& materials = e.SharedMaterials();
    const Material* m = materials.empty() || !materials[0] ? nullptr : materials[0].get();
    const Texture* tex = m && m->texture ? m->texture.get() : Texture::White().get();
    const Vec4 tint = m ? ToVec4(m->color) : Vec4(1);
    // One distance for the whole emitter keeps its particles in one batch.
    const float distance = glm::length(e.transform().Position() - cameraPosition);
    // Equal distances leave the sort to the sequence number, so an emitter's particles are drawn
    // in pool order, not by their own depth.
    for (size_t i = 0; i < pool.Count(); ++i) {
        const Particle& p = pool[i];
        items_.push_back({&quad, quad.Id(), 0, tex, true, true, true, e.additive, distance,
                          {e.QuadMatrix(p, cameraRotation, cameraPosition, viewHeightPerUnit_), e.ColorOf(p) * tint}});
    }
    stats.particles += int(pool.Count());
}

// Instances are written in sorted order and stay put. A batch names its first instance and a
// count, so whole batches can be reordered afterwards without touching the instances.
void ViewBuilder::MakeBatches(std::vector<Item>& items, DrawList& out) {
    // Opaque items first, then transparent ones, each in the order below and equals in the order
    // collected: what a stable partition and stable sorts give, by one sort in place (the stable
    // ones take a heap buffer every call).
    for (size_t k = 0; k < items.size(); ++k) items[k].sequence = uint32_t(k);
    // The sequence number makes the order total, so equal items cannot trade places between
    // frames. Transparent items go far to near, as blending needs what lies behind to be drawn
    // first.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.transparent != b.transparent) return !a.transparent;
        if (!a.transparent)  // near to far inside a batch: hidden pixels then fail the depth test before shading
            return std::tie(a.unlit, a.meshId, a.subMesh, a.texture, a.distance, a.sequence) <
                   std::tie(b.unlit, b.meshId, b.subMesh, b.texture, b.distance, b.sequence);
        return a.distance > b.distance || (a.distance == b.distance && a.sequence < b.sequence);
    });
    const size_t firstBatch = out.batches.size();
    nearest_.clear();
    for (const Item& i : items) {
        out.instances.push_back(i.instance);
        DrawBatch* last = out.batches.empty() ? nullptr : &out.batches.back();
        // Only neighbours merge. Opaque A at 3, A at 9 and B at 5 give A with first instance 0 and
        // count 2, then B with first instance 2 and count 1.
        if (last && last->mesh == i.mesh && last->subMesh == i.subMesh && last->texture == i.texture &&
            last->unlit == i.unlit && last->transparent == i.transparent && last->additive == i.additive &&
            last->twoSided == i.particle) {
            ++last->instanceCount;
            continue;
        }
        out.batches.push_back({i.mesh, i.subMesh, i.texture, i.unlit, i.transparent,
                               uint32_t(out.instances.size() - 1), 1, i.additive, i.particle});
        // An opaque batch opens with its nearest item, because distance is compared after the keys
        // that form the batch. Entry k belongs to batch firstBatch + k.
        nearest_.push_back(i.distance);
    }
    // Opaque batches near to far by their nearest instance: the street's houses before the
    // ground they stand on, so the hidden ground is never shaded.
    const size_t opaqueBatches = size_t(std::count_if(out.batches.begin() + long(firstBatch), out.batches.end(),
                                                      [](const DrawBatch& b) { return !b.transparent; }));
    order_.resize(opaqueBatches);
    for (size_t k = 0; k < opaqueBatches; ++k) order_[k] = k;
    std::sort(order_.begin(), order_.end(),
              [&](size_t a, size_t b) { return nearest_[a] < nearest_[b] || (nearest_[a] == nearest_[b] && a < b); });
    // The reordered batches are built aside, since writing them straight back would overwrite some
    // not yet read. Transparent batches follow the opaque ones and keep their places.
    sorted_.clear();
    for (size_t k : order_) sorted_.push_back(out.batches[firstBatch + k]);
    std::copy(sorted_.begin(), sorted_.end(), out.batches.begin() + long(firstBatch));
}

void ViewBuilder::CollectPointLights(World& world, const Frustum& frustum, const Vec3& cameraPosition,
                                     ViewData& out) {
    // The nearest lights whose reach the camera sees, kept in order in the view's fixed slots.
    std::array<float, kMaxPointLights> distances{};
    out.pointLightCount = 0;
    for (PointLight* l : PointLight::All()) {
        if (l->IsDestroying() || &l->gameObject().GetWorld() != &world || l->range <= 0) continue;
        const float intensity = l->CurrentIntensity();
        if (intensity <= 0) continue;
        const Vec3 at = l->transform().Position();
        if (!frustum.Intersects({at - Vec3(l->range), at + Vec3(l->range)})) continue;
        const float d = glm::length(at - cameraPosition);
        // The new light moves forward past farther ones. With three slots holding 2, 5 and 9, a
        // light at 4 stops at slot 1: 5 moves to slot 2, 9 drops out and the count stays 3. A
        // light farther than a full list is skipped, and on a tie the earlier one stays in front.
        int slot = out.pointLightCount;
        while (slot > 0 && distances[size_t(slot - 1)] > d) --slot;
        if (slot >= kMaxPointLights) continue;
        const int last = std::min(out.pointLightCount, kMaxPointLights - 1);
        // This runs from the back, so each entry is copied before it is overwritten.
        for (int k = last; k > slot; --k) {
            out.pointLights[size_t(k)] = out.pointLights[size_t(k - 1)];
            distances[size_t(k)] = distances[size_t(k - 1)];
        }
        out.pointLights[size_t(slot)] = {at, l->range, Vec3(l->color.r, l->color.g, l->color.b) * intensity};
        distances[size_t(slot)] = d;
        out.pointLightCount = std::min(out.pointLightCount + 1, kMaxPointLights);
    }
}

void ViewBuilder::Build(Camera& camera, World& world, const QualityLevel& quality, float aspect, ViewData& out,
                        FrameStats& stats) {
    out.scene.Clear();
    out.casters.Clear();
    out.stillCasters.Clear();
    out.distortion.Clear();
    out.camera = &camera;
    items_.clear();
    casterItems_.clear();
    stillCasterItems_.clear();
    const int64_t frame = Time::FrameCount();

    const Transform& ct = camera.transform();
    const Quat camRot = ct.Rotation();
    const Vec3 camPos = ct.Position();
    out.view = camera.ViewMatrix();
    out.projection = camera.ProjectionMatrix(aspect);
    out.viewProjection = out.projection * out.view;
    // The height seen at one unit of depth: a field of view of 60 degrees gives 2 tan 30 = 1.155,
    // so about 11.5 units at depth 10.
    viewHeightPerUnit_ = 2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    stats_ = &stats;
    out.cameraPosition = camPos;
    out.clear = camera.clearFlags;
    out.background = camera.backgroundColor;
    out.environment = RenderSettings::Current();

    out.sun = {};
    Light* sun = Light::Sun();
    // A sun that belongs to another world counts as no sun, which also turns shadows off for this
    // view.
    if (sun && &sun->gameObject().GetWorld() != &world) sun = nullptr;
    if (sun) {
        out.sun.present = true;
        out.sun.direction = sun->Direction();
        out.sun.color = Vec3(sun->color.r, sun->color.g, sun->color.b) * std::max(0.0f, sun->intensity);
        out.sun.shadows = sun->shadows && quality.shadows && quality.shadowResolution > 0;
        out.sun.shadowResolution = quality.shadowResolution;
        out.sun.softShadows = quality.softShadows;
        if (out.sun.shadows)
            out.sun.lightViewProjection = FitSunShadow(
                {camPos, camera.farClip, quality.shadowDistance, out.sun.direction, quality.shadowResolution});
    }

    const Frustum frustum = Frustum::FromViewProjection(out.viewProjection);
    CollectPointLights(world, frustum, camPos, out);
    stats.pointLights += out.pointLightCount;
    const Frustum shadowFrustum = Frustum::FromViewProjection(out.sun.lightViewProjection);
    // Levels of detail are chosen before the loop below, which reads lodHidden_, and anew for each
    // camera.
    for (LodGroup* g : LodGroup::All())
        if (&g->gameObject().GetWorld() == &world) g->ChooseFor(camera);
    for (Renderer* r : Renderer::All()) {
        if (r->lodHidden_ || !Drawable(*r, world) || !camera.DrawsLayer(r->gameObject().Layer())) continue;
        if (auto* emitter = dynamic_cast<ParticleEmitter*>(r)) {  // no shadows, never cached bounds
            if (frustum.Intersects(emitter->WorldBounds()))
                CollectParticles(*emitter, camRot, camPos, stats);
            continue;
        }
        const Bounds& b = r->CachedWorldBounds();
        // Counting as culled concerns the picture only; the same renderer can still be collected
        // as a caster.
        if (frustum.Intersects(b))
            Collect(*r, camRot, camPos, false, items_, out.scene);
        else
            ++stats.culled;
        // Tested apart from the camera's view, because something behind the camera or beside the
        // picture can still throw its shadow into it.
        if (out.sun.shadows && r->castShadows && shadowFrustum.Intersects(b)) {
            if (r->IsStill(frame))
                Collect(*r, camRot, camPos, true, stillCasterItems_, out.stillCasters);
            else
                Collect(*r, camRot, camPos, true, casterItems_, out.casters);
        }
    }
    MakeBatches(items_, out.scene);
    CollectDistortion(camera, world, frustum, out.distortion, stats);
    MakeBatches(casterItems_, out.casters);
    MakeBatches(stillCasterItems_, out.stillCasters);

    // The figures are added to, so one FrameStats can sum several views. The batch counts leave
    // out skinned meshes, which are listed apart.
    ++stats.views;
    stats.batches += int(out.scene.batches.size());
    stats.instances += int(out.scene.instances.size());
    stats.skinned += int(out.scene.skinned.size());
    stats.shadowBatches += int(out.casters.batches.size() + out.stillCasters.batches.size());
}

}  // namespace vantage
