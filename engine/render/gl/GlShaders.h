#pragma once
// The shader sources: one lit surface shader (sun, hemisphere ambient, exponential-squared fog,
// shadow map, optional texture, optional GPU skinning), its unlit and depth-only variants, and
// the gradient sky. Variants are the same source with #defines. Fragment work is kept small:
// the software renderer pays for every pixel.
#include <cstdint>
#include <string>
#include <vector>

namespace vantage::gl {

enum VariantFlags : uint32_t {
    kSkinned = 1,
    kUnlit = 2,
    kDepthOnly = 4,
    kShadows = 8,
    kSoftShadows = 16,
    kTextured = 32,
    kPointLights = 64,  // lit surfaces while a point light shines in the view
};

/// Every combination of flags the drawing asks for: static and skinned surfaces, lit with each
/// shadow mode (with and without point lights) or unlit, textured or not, and their depth-only
/// passes.
std::vector<uint32_t> SurfaceVariantsInUse();

std::string SurfaceVertexSource(uint32_t flags);
std::string SurfaceFragmentSource(uint32_t flags);
std::string SkyVertexSource();
std::string SkyFragmentSource();
/// Copies an offscreen picture into the window: scaled with bilinear filtering, or (multisampled)
/// resolved by averaging its samples. A draw, because the software renderer's blits are slow.
std::string PresentVertexSource();
std::string PresentFragmentSource(bool multisampled);

}  // namespace vantage::gl
