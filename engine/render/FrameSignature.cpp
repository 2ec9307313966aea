#include "engine/render/FrameSignature.h"

#include "engine/render/Mesh.h"

namespace vantage {
namespace {

void AddMesh(Signature& s, const Mesh* mesh) {
    s.Add(mesh ? mesh->Id() : uint64_t(0));
    s.Add(mesh ? mesh->Revision() : uint64_t(0));
}

void AddList(Signature& s, const DrawList& list) {
    s.Add(uint64_t(list.batches.size()));
    for (const DrawBatch& b : list.batches) {
        AddMesh(s, b.mesh);
        s.Add(b.subMesh);
        s.Add(b.texture ? b.texture->Id() : uint64_t(0));
        s.Add(b.unlit);
        s.Add(b.transparent);
        s.Add(b.firstInstance);
        s.Add(b.instanceCount);
        s.Add(b.additive);
        s.Add(b.twoSided);
    }
    s.Add(uint64_t(list.instances.size()));
    s.AddBytes(list.instances.data(), list.instances.size() * sizeof(InstanceData));
    s.Add(uint64_t(list.skinned.size()));
    for (const SkinnedDraw& d : list.skinned) {
        AddMesh(s, d.mesh);
        s.Add(d.subMesh);
        s.Add(d.texture ? d.texture->Id() : uint64_t(0));
        s.Add(d.color);
        s.Add(d.transparent);
        s.Add(d.firstBone);
        s.Add(d.boneCount);
    }
    s.Add(uint64_t(list.bonePalette.size()));
    s.AddBytes(list.bonePalette.data(), list.bonePalette.size() * sizeof(Mat4));
}

void AddEnvironment(Signature& s, const Environment& e) {
    s.Add(e.ambientColor);
    s.Add(e.fog);
    s.Add(e.fogDensity);
    s.Add(e.fogColor);
    s.Add(e.skyTopColor);
    s.Add(e.skyHorizonColor);
    s.Add(e.skyGroundColor);
}

void AddSun(Signature& s, const SunLight& sun) {
    s.Add(sun.present);
    s.Add(sun.direction);
    s.Add(sun.color);
    s.Add(sun.shadows);
    s.Add(sun.lightViewProjection);
    s.Add(sun.shadowResolution);
    s.Add(sun.softShadows);
}

}  // namespace

void AddToSignature(Signature& s, const QualityLevel& q) {
    s.Add(q.renderScale);
    s.Add(q.shadows);
    s.Add(q.shadowResolution);
    s.Add(q.shadowDistance);
    s.Add(q.softShadows);
    s.Add(q.msaaSamples);
    s.Add(q.blendMipLevels);
}

void AddToSignature(Signature& s, const ViewData& v) {
    s.Add(v.view);
    s.Add(v.projection);
    s.Add(v.viewProjection);
    s.Add(v.cameraPosition);
    s.Add(int(v.clear));
    s.Add(v.background);
    AddEnvironment(s, v.environment);
    AddSun(s, v.sun);
    s.Add(v.pointLightCount);
    for (int i = 0; i < v.pointLightCount && i < kMaxPointLights; ++i) {
        s.Add(v.pointLights[size_t(i)].position);
        s.Add(v.pointLights[size_t(i)].range);
        s.Add(v.pointLights[size_t(i)].color);
    }
    AddList(s, v.scene);
    AddList(s, v.casters);
    AddList(s, v.stillCasters);
    AddList(s, v.distortion);
    s.Add(static_cast<const void*>(v.camera));
}

}  // namespace vantage
