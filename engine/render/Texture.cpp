/*
 * Decodes picture files to RGBA8, turns them into textures and shares those by asset path.
 * TextureLibrary::Get looks in the cache, checks the path, reads the file, builds the texture and
 * stores it. A failure returns null with a reason and is not stored, so the next call tries the
 * file again.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/scene/Assets.h"

namespace vantage {

namespace {
std::atomic<uint64_t> nextTextureId{1};
}

void Image::FlipRows() {
    const size_t stride = size_t(width) * 4;
    std::vector<uint8_t> row(stride);
    // Rows swap in pairs from the outside in; of 5 rows, 0 and 4 swap, then 1 and 3, and the
    // middle one stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = rgba.data() + size_t(y) * stride;
        uint8_t* b = rgba.data() + size_t(height - 1 - y) * stride;
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

bool ReadImageFile(const std::filesystem::path& path, Image& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.empty()) {
        error = path.string() + " is empty";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    // The last argument asks for four channels whatever the file holds, so the copy below can
    // count on w * h * 4 bytes; `channels` receives the file's own number.
    unsigned char* data = stbi_load_from_memory(bytes.data(), int(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        error = path.string() + " is not a picture stb_image can read (" + stbi_failure_reason() + ")";
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return true;
}

Texture::Texture() : id_(nextTextureId++) {}

std::shared_ptr<Texture> Texture::FromImage(Image image, std::string name) {
    std::shared_ptr<Texture> t(new Texture());
    t->name = std::move(name);
    image.FlipRows();
    t->width_ = image.width;
    t->height_ = image.height;
    // Alpha is every fourth byte, from index 3; one value below 255 settles it.
    for (size_t i = 3; i < image.rgba.size(); i += 4)
        if (image.rgba[i] != 255) {
            t->translucent_ = true;
            break;
        }
    t->pixels_ = std::move(image.rgba);
    return t;
}

const std::shared_ptr<Texture>& Texture::White() {
    static const std::shared_ptr<Texture> white = FromImage({1, 1, {255, 255, 255, 255}}, "white");
    return white;
}

namespace {
std::map<std::string, std::shared_ptr<Texture>>& Cache() {
    static std::map<std::string, std::shared_ptr<Texture>> cache;
    return cache;
}
}  // namespace

std::shared_ptr<Texture> TextureLibrary::Get(const std::string& assetPath, std::string& error) {
    auto& cache = Cache();
    // A hit needs no path check, as a path is stored after passing it.
    if (auto it = cache.find(assetPath); it != cache.end()) return it->second;
    if (!Assets::IsSafeRelative(assetPath)) {
        error = "texture path \"" + assetPath + "\" leaves the assets folder";
        return nullptr;
    }
    Image image;
    std::string why;
    if (!ReadImageFile(Assets::Path(assetPath), image, why)) {
        error = "texture " + assetPath + ": " + why;
        return nullptr;
    }
    auto t = Texture::FromImage(std::move(image), assetPath);
    cache[assetPath] = t;
    return t;
}

// Textures still held elsewhere live on; a later Get reads the file again into a new texture with
// another id.
void TextureLibrary::Clear() { Cache().clear(); }

}  // namespace vantage
