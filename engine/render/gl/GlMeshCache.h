#pragma once
// GPU copies of meshes, made on first draw and refreshed when a mesh's revision changes. Copies
// of meshes that are gone, or unused for a while, are released.
#include <GL/glew.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace vantage {
class Mesh;
}

namespace vantage::gl {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    struct Range {
        uint32_t firstIndex, indexCount;
    };
    std::vector<Range> subMeshes;
    bool skinned = false;
    uint64_t revision = 0;
    /// The instance buffer's attributes are set in the VAO, once (drawing by base instance).
    bool instanceAttribs = false;
    std::weak_ptr<const Mesh> owner;
    int64_t lastUsedFrame = 0;
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    /// The GPU copy of a mesh that passed Mesh::Validate.
    GpuMesh& Get(const Mesh& mesh, int64_t frame);
    void ReleaseUnused(int64_t frame);

private:
    void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Release(GpuMesh& gpu);
    std::unordered_map<uint64_t, GpuMesh> meshes_;
    // Upload's packing lists, kept: a deformed mesh is uploaded again every frame it moves.
    std::vector<float> packed_;
    std::vector<uint32_t> indices_;
};

}  // namespace vantage::gl
