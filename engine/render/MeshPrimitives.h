#pragma once
// The built-in meshes, sized like the usual engine primitives (world units):
//   Box (also "Cube")  1 × 1 × 1, centred
//   Sphere             radius 0.5
//   Capsule            height 2 along Y, radius 0.5
//   Cylinder           height 2 along Y, radius 0.5, capped
//   Plane              10 × 10 in XZ, facing +Y, 10 × 10 cells
//   Quad               1 × 1 in XY, facing -Z (towards a camera that looks along +Z)
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"

namespace vantage::primitives {

std::shared_ptr<Mesh> Box();
std::shared_ptr<Mesh> Sphere(int segments = 16, int rings = 10);
std::shared_ptr<Mesh> Capsule(int segments = 16, int ringsPerCap = 5);
std::shared_ptr<Mesh> Cylinder(int segments = 24);
std::shared_ptr<Mesh> Plane(int cells = 10);
std::shared_ptr<Mesh> Quad();

/// The names above, in the order listed.
const std::vector<std::string>& BuiltinNames();
/// A new mesh for a built-in name, or nullptr for another name.
std::shared_ptr<Mesh> Make(const std::string& name);

}  // namespace vantage::primitives
