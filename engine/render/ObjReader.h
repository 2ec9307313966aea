#pragma once
// Reads Wavefront OBJ text (v, vt, vn, f, usemtl) into a mesh. OBJ is right-handed with
// counter-clockwise front faces; positions are mirrored in X and triangles reversed so the mesh
// faces the same way in our left-handed axes. One sub-mesh per material name, in order of first
// use.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace vantage {

/// nullptr and `error` set ("line 12: face uses vertex 40 of 8") when the text is malformed.
std::shared_ptr<Mesh> ReadObj(const std::string& text, std::string& error);

}  // namespace vantage
