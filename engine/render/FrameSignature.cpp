#include "engine/render/FrameSignature.h"

#include "engine/render/Mesh.h"

namespace vantage {
namespace {

// Each struct below is taken apart by a structured binding, which names every field it has: a
// field added to one of them stops this file from compiling until it is bound here and either
// added to the signature or said to draw nothing. A field forgotten here would let a frame that
// changed pass for the one on screen.

void AddMesh(Signature& s, const Mesh* mesh) {
    s.Add(mesh ? mesh->Id() : uint64_t(0));
    s.Add(mesh ? mesh->Revision() : uint64_t(0));
}

uint64_t TextureId(const Texture* texture) { return texture ? texture->Id() : uint64_t(0); }

void AddBatch(Signature& s, const DrawBatch& b) {
    const auto& [mesh, subMesh, texture, unlit, transparent, firstInstance, instanceCount, additive, twoSided] = b;
    AddMesh(s, mesh);
    s.AddEach(subMesh, TextureId(texture), unlit, transparent, firstInstance, instanceCount, additive, twoSided);
}

void AddSkinned(Signature& s, const SkinnedDraw& d) {
    const auto& [mesh, subMesh, texture, color, transparent, firstBone, boneCount] = d;
    AddMesh(s, mesh);
    s.AddEach(subMesh, TextureId(texture), color, transparent, firstBone, boneCount);
}

void AddList(Signature& s, const DrawList& list) {
    const auto& [instances, batches, skinned, bonePalette] = list;
    s.Add(uint64_t(batches.size()));
    for (const DrawBatch& b : batches) AddBatch(s, b);
    s.Add(uint64_t(instances.size()));
    s.AddBytes(instances.data(), instances.size() * sizeof(InstanceData));
    s.Add(uint64_t(skinned.size()));
    for (const SkinnedDraw& d : skinned) AddSkinned(s, d);
    s.Add(uint64_t(bonePalette.size()));
    s.AddBytes(bonePalette.data(), bonePalette.size() * sizeof(Mat4));
}

void AddEnvironment(Signature& s, const Environment& e) {
    const auto& [ambientColor, fog, fogDensity, fogColor, skyTopColor, skyHorizonColor, skyGroundColor] = e;
    s.AddEach(ambientColor, fog, fogDensity, fogColor, skyTopColor, skyHorizonColor, skyGroundColor);
}

void AddSun(Signature& s, const SunLight& sun) {
    const auto& [present, direction, color, shadows, lightViewProjection, shadowResolution, softShadows] = sun;
    s.AddEach(present, direction, color, shadows, lightViewProjection, shadowResolution, softShadows);
}

void AddPointLight(Signature& s, const PointLightData& light) {
    const auto& [position, range, color] = light;
    s.AddEach(position, range, color);
}

}  // namespace

void AddToSignature(Signature& s, const QualityLevel& q) {
    const auto& [name, renderScale, shadows, shadowResolution, shadowDistance, softShadows, msaaSamples,
                 blendMipLevels] = q;
    (void)name;  // only shown in the options, whose widgets sign themselves
    s.AddEach(renderScale, shadows, shadowResolution, shadowDistance, softShadows, msaaSamples, blendMipLevels);
}

void AddToSignature(Signature& s, const ViewData& v) {
    const auto& [view, projection, viewProjection, cameraPosition, clear, background, environment, sun, pointLights,
                 pointLightCount, scene, casters, stillCasters, distortion, camera] = v;
    s.AddEach(view, projection, viewProjection, cameraPosition, int(clear), background);
    AddEnvironment(s, environment);
    AddSun(s, sun);
    s.Add(pointLightCount);
    for (int i = 0; i < pointLightCount && i < kMaxPointLights; ++i) AddPointLight(s, pointLights[size_t(i)]);
    AddList(s, scene);
    AddList(s, casters);
    AddList(s, stillCasters);
    AddList(s, distortion);
    s.Add(static_cast<const void*>(camera));
}

}  // namespace vantage
