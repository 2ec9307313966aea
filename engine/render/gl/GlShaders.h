#pragma once
// The shader sources: one lit surface shader (sun, hemisphere ambient, exponential-squared fog,
// shadow map, optional GPU skinning), its unlit and depth-only variants, and the gradient sky.
// Variants are the same source with #defines.
#include <cstdint>
#include <string>

namespace vantage::gl {

enum VariantFlags : uint32_t {
    kSkinned = 1,
    kUnlit = 2,
    kDepthOnly = 4,
    kShadows = 8,
    kSoftShadows = 16,
};

std::string SurfaceVertexSource(uint32_t flags);
std::string SurfaceFragmentSource(uint32_t flags);
std::string SkyVertexSource();
std::string SkyFragmentSource();

}  // namespace vantage::gl
