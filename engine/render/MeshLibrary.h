#pragma once
// Meshes by name: a built-in primitive ("Box", "Sphere", ...), an OBJ file under assets/
// ("meshes/car.obj") or a skinned mesh written by the content tools ("characters/Head.mesh.json"). Each name is made or read once and then shared.
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace vantage {

class MeshLibrary {
public:
    /// nullptr and `error` set when the name is neither built in nor a readable OBJ asset.
    static std::shared_ptr<Mesh> Get(const std::string& nameOrAsset, std::string& error);
    /// Forgets every read file (built-ins stay); the next Get reads again.
    static void Clear();
};

}  // namespace vantage
