#pragma once
// The shader sources: one lit surface shader (sun, hemisphere ambient, exponential-squared fog,
// shadow map, optional texture, optional GPU skinning), its unlit and depth-only variants, and
// the gradient sky. Variants are the same source with #defines. Fragment work is kept small:
// the software renderer pays for every pixel.
#include <cstdint>
#include <string>
#include <vector>

namespace vantage {
struct QualityLevel;
}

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

/// Every combination of flags the drawing asks for at `quality`: static and skinned surfaces,
/// lit (with and without shadows if it has them, its shadow filtering, with and without point
/// lights) or unlit, textured or not, and their depth-only passes if it has shadows.
std::vector<uint32_t> SurfaceVariantsInUse(const QualityLevel& quality);

std::string SurfaceVertexSource(uint32_t flags);
std::string SurfaceFragmentSource(uint32_t flags);
std::string SkyVertexSource();
std::string SkyFragmentSource();
/// Copies an offscreen picture into the window: scaled (nearest texel), or (multisampled) resolved
/// by averaging its samples. A draw, because the software renderer's blits are slow. `distorted`:
/// each pixel is fetched from where the distortion offsets send it.
std::string PresentVertexSource();
std::string PresentFragmentSource(bool multisampled, bool distorted = false);
/// Copies an offscreen picture of the window's size into the window with its edges smoothed
/// (AntiAliasing::PostProcess); `distorted` as above.
std::string EdgeSmoothFragmentSource(bool distorted);
/// Draws distortion sources into the offsets: per pixel, how far (in clip units) the present
/// looks aside, from the material's texture turned along the object's axes as the camera sees
/// them.
std::string DistortionVertexSource();
std::string DistortionFragmentSource();

}  // namespace vantage::gl
