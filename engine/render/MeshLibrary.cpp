/*
 * Resolves a mesh name in a fixed order: the cache, then a built-in shape, then an asset file
 * picked by its suffix. Only successes enter the cache, so a name that failed is tried afresh on
 * the next call. Clearing drops the cache's own references alone: whoever still holds a mesh keeps
 * it, while the next lookup of that file builds a separate one.
 */
#include "engine/render/MeshLibrary.h"

#include <algorithm>
#include <map>

#include "engine/render/MeshFile.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/ObjReader.h"
#include "engine/scene/Assets.h"

namespace vantage {

namespace {
std::map<std::string, std::shared_ptr<Mesh>>& Cache() {
    static std::map<std::string, std::shared_ptr<Mesh>> cache;
    return cache;
}
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}
bool IsBuiltin(const std::string& name) {
    const auto& names = primitives::BuiltinNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}
}  // namespace

std::shared_ptr<Mesh> MeshLibrary::Get(const std::string& name, std::string& error) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<Mesh> mesh = primitives::Make(name);
    if (!mesh) {
        // Suffixes are compared with case, so "Car.OBJ" ends up as an unknown mesh.
        const bool json = EndsWith(name, ".mesh.json");
        if (!json && !EndsWith(name, ".obj")) {
            error = "unknown mesh \"" + name +
                    "\" (built in: Box, Sphere, Capsule, Cylinder, Plane, Quad; or an .obj or .mesh.json asset)";
            return nullptr;
        }
        // Checked before the path is built, so a refused name never reaches the disk.
        if (!Assets::IsSafeRelative(name)) {
            error = "mesh path \"" + name + "\" leaves the assets folder";
            return nullptr;
        }
        std::string text;
        if (!Assets::ReadText(Assets::Path(name), text)) {
            error = "cannot read mesh file " + Assets::Path(name).string();
            return nullptr;
        }
        std::string why;
        mesh = json ? ReadMeshJson(text, why) : ReadObj(text, why);
        if (!mesh) {
            error = "mesh file " + name + ": " + why;
            return nullptr;
        }
        mesh->name = name;
    }
    cache[name] = mesh;
    return mesh;
}

void MeshLibrary::Clear() {
    auto& cache = Cache();
    // erase returns the entry after the removed one, so both branches move the loop on.
    for (auto it = cache.begin(); it != cache.end();)
        it = IsBuiltin(it->first) ? std::next(it) : cache.erase(it);
}

}  // namespace vantage
