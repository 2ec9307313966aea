#pragma once
// Bending the finished picture. A distortion source is a renderer kept out of the normal pass and
// drawn instead, after the scene, into a buffer of offsets: each of its pixels says how far to
// look aside when the scene's colour is copied to the screen, so the frame bends there and
// nowhere else (a heat shimmer, the ripple of a hit). It is depth-tested against the scene: a
// source behind a wall does not bend the wall.
//
// A distortion material: its texture's red and green say which way to look aside along the
// object's +X and +Y (0.5 is still), the texture's alpha times the colour's alpha says how much.
// A full offset of 1 looks `kDistortionReach` world units aside at the object's distance, so a
// ripple bends by the same part of itself near and far. A material without a texture bends
// nothing. With no source registered the frame costs nothing more.
#include <vector>

namespace vantage {

class Material;
class Renderer;

/// World units the picture is moved at a full offset of a distortion material.
inline constexpr float kDistortionReach = 0.3f;

class DistortionSource {
public:
    /// The renderer drawn into the offsets (kept disabled for the normal pass), or nullptr.
    virtual Renderer* DistortionRenderer() const = 0;
    /// The material it is drawn with, or nullptr.
    virtual const Material* DistortionMaterial() const = 0;

protected:
    ~DistortionSource() = default;
};

/// The sources the distortion pass draws, in the order they registered.
class DistortionRegistry {
public:
    static void Register(DistortionSource* source);
    /// Removes one registration of `source`, if it has one.
    static void Deregister(DistortionSource* source);
    static const std::vector<DistortionSource*>& Registered();
};

}  // namespace vantage
