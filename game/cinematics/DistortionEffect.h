#pragma once
// An object whose renderer draws a screen-distortion material: it leaves the normal pass and
// joins the distortion registry while enabled.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace vantage {
class Material;
class Renderer;
}  // namespace vantage

class DistortionEffect : public vantage::Component {
public:
    vantage::Renderer* Renderer() const { return renderer_.Get(); }
    const std::shared_ptr<vantage::Material>& Material() const { return material_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    vantage::Ref<vantage::Renderer> renderer_;
    std::shared_ptr<vantage::Material> material_;
};

/// The effects the distortion pass draws, each effect's renderer with its material, in the order
/// they registered.
class ScreenDistortion {
public:
    static void Register(DistortionEffect* effect);
    /// Removes one registration of `effect`, if it has one.
    static void Deregister(DistortionEffect* effect);
    static const std::vector<DistortionEffect*>& Registered();
};
