#pragma once
// A distortion source for the engine's own tests: any renderer and material set in code,
// registered while the component is enabled.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/effects/Distortion.h"

namespace vantage::test {

class TestDistortion : public Component, public DistortionSource {
public:
    Renderer* renderer = nullptr;
    std::shared_ptr<Material> material;
    Renderer* DistortionRenderer() const override { return renderer; }
    const Material* DistortionMaterial() const override { return material.get(); }
    void OnEnable() override { DistortionRegistry::Register(this); }
    void OnDisable() override { DistortionRegistry::Deregister(this); }
};

}  // namespace vantage::test
