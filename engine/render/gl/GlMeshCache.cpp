/*
 * Holds one vertex array with a vertex and an index buffer per mesh id. Get finds or adds the
 * entry, sends it through Upload when it has no GL names or its revision differs from the mesh's,
 * and stamps it with the frame number that ReleaseUnused later compares. Creating, refilling and
 * deleting, the destructor included, need the GL context current.
 */
#include "engine/render/gl/GlMeshCache.h"

#include "engine/render/Mesh.h"

namespace vantage::gl {

namespace {
// In frames, not time: about ten seconds at 60 frames a second. An entry last used 600 frames ago
// stays, at 601 it goes.
constexpr int64_t kUnusedFrames = 600;
}

MeshCache::~MeshCache() {
    for (auto& [id, gpu] : meshes_) Release(gpu);
}

void MeshCache::Release(GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.vao);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = {};
}

// The reference survives later additions to the map, but not a ReleaseUnused that erases its
// entry.
GpuMesh& MeshCache::Get(const Mesh& mesh, int64_t frame) {
    GpuMesh& gpu = meshes_[mesh.Id()];
    if (gpu.vao == 0 || gpu.revision != mesh.Revision()) Upload(mesh, gpu);
    gpu.lastUsedFrame = frame;
    return gpu;
}

void MeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    if (gpu.vao == 0) {
        glGenVertexArrays(1, &gpu.vao);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    gpu.revision = mesh.Revision();
    gpu.instanceAttribs = false;
    // Held weakly, so the cache does not keep a mesh alive; its expiry is what tells ReleaseUnused
    // the mesh is gone.
    gpu.owner = mesh.weak_from_this();
    gpu.skinned = mesh.IsSkinned();

    // Interleaved: position, normal, uv, then bone indices and weights for skinned meshes.
    const size_t n = mesh.Vertices().size();
    const int floats = gpu.skinned ? 16 : 8;
    std::vector<float>& data = packed_;
    // Zeroes the reused list, so a vertex without a normal, uv or weights gets zeros, not the
    // previous mesh's values.
    data.assign(n * size_t(floats), 0.0f);
    const auto& v = mesh.Vertices();
    const auto& nr = mesh.Normals();
    const auto& uv = mesh.Uv();
    const auto& bw = mesh.BoneWeights();
    for (size_t i = 0; i < n; ++i) {
        float* d = &data[i * size_t(floats)];
        d[0] = v[i].x, d[1] = v[i].y, d[2] = v[i].z;
        if (i < nr.size()) d[3] = nr[i].x, d[4] = nr[i].y, d[5] = nr[i].z;
        if (i < uv.size()) d[6] = uv[i].x, d[7] = uv[i].y;
        if (gpu.skinned && i < bw.size())
            for (int k = 0; k < 4; ++k) {
                d[8 + k] = float(bw[i].boneIndex[size_t(k)]);
                d[12 + k] = bw[i].weight[size_t(k)];
            }
    }
    std::vector<uint32_t>& indices = indices_;
    indices.clear();
    gpu.subMeshes.clear();
    for (int s = 0; s < mesh.SubMeshCount(); ++s) {
        const auto& t = mesh.Triangles(s);
        // The start is taken before appending: submeshes of 6 and 3 indices become {0, 6} and {6,
        // 3}.
        gpu.subMeshes.push_back({uint32_t(indices.size()), uint32_t(t.size())});
        indices.insert(indices.end(), t.begin(), t.end());
    }

    // Bound before the index buffer, because the vertex array records that binding.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = GLsizei(floats * sizeof(float));
    auto attrib = [&](GLuint loc, int count, int offset) {
        glEnableVertexAttribArray(loc);
        glVertexAttribPointer(loc, count, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(size_t(offset) * sizeof(float)));
    };
    attrib(0, 3, 0);
    attrib(1, 3, 3);
    attrib(2, 2, 6);
    if (gpu.skinned) {
        attrib(3, 4, 8);
        attrib(4, 4, 12);
    }
    glBindVertexArray(0);
}

void MeshCache::ReleaseUnused(int64_t frame) {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        const bool ownerGone = it->second.owner.expired();
        if (ownerGone || frame - it->second.lastUsedFrame > kUnusedFrames) {
            Release(it->second);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace vantage::gl
