#pragma once
// Reads a mesh written by the content tools as JSON ("characters/Head.mesh.json"): flat arrays of
// positions ("vertices", x y z per vertex, in the mesh's bind space), first-channel UVs ("uv"),
// four bone indices and four weights per vertex ("boneIndices", "boneWeights"), one index array
// per sub-mesh ("subMeshes"), the inverse bind matrix of each bone ("bindPoses", 16 numbers each,
// column by column) and blend shapes ("blendShapes": name and frames of weight and vertex
// deltas). Normals are worked out from the triangles.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace vantage {

/// nullptr and `error` set ("boneWeights has 12 numbers for 4 vertices") when the text is not a
/// well-formed mesh.
std::shared_ptr<Mesh> ReadMeshJson(const std::string& text, std::string& error);

}  // namespace vantage
