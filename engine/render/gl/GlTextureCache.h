#pragma once
// GPU copies of textures (mipmapped, repeating), made on first use.
#include <GL/glew.h>

#include <cstdint>
#include <unordered_map>

namespace vantage {
class Texture;
}

namespace vantage::gl {

class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    GLuint Get(const Texture& texture, int64_t frame);
    void ReleaseUnused(int64_t frame);

private:
    struct Entry {
        GLuint id = 0;
        int64_t lastUsedFrame = 0;
    };
    std::unordered_map<uint64_t, Entry> textures_;
};

}  // namespace vantage::gl
