#pragma once
// An object whose renderer draws a screen-distortion material: it leaves the normal pass and
// joins the renderer's distortion registry while enabled.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/effects/Distortion.h"

namespace vantage {
class Material;
class Renderer;
}  // namespace vantage

class DistortionEffect : public vantage::Component, public vantage::DistortionSource {
public:
    vantage::Renderer* Renderer() const { return renderer_.Get(); }
    const std::shared_ptr<vantage::Material>& Material() const { return material_; }

    vantage::Renderer* DistortionRenderer() const override { return Renderer(); }
    const vantage::Material* DistortionMaterial() const override { return material_.get(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    vantage::Ref<vantage::Renderer> renderer_;
    std::shared_ptr<vantage::Material> material_;
};
