#pragma once
// Pictures: RGBA8 pixels kept on the CPU (rows bottom to top, as GL samples them) and uploaded
// lazily. Files (PNG, JPEG, TGA, BMP) are read with stb_image.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vantage {

/// RGBA8 pixels, `width` × `height`, first row at the top unless said otherwise.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
    bool Empty() const { return width <= 0 || height <= 0; }
    void FlipRows();
};

/// Reads any file stb_image knows; false and `error` set when it cannot.
bool ReadImageFile(const std::filesystem::path& path, Image& out, std::string& error);

class Texture {
public:
    /// Rows of `image` top to bottom; they are stored bottom to top.
    static std::shared_ptr<Texture> FromImage(Image image, std::string name = "");
    /// The 1 × 1 white picture that untextured materials sample.
    static const std::shared_ptr<Texture>& White();

    std::string name;
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    /// Some pixel is not fully opaque: drawn blended, after the opaque ones.
    bool HasTranslucency() const { return translucent_; }
    uint64_t Id() const { return id_; }

private:
    Texture();
    uint64_t id_;
    int width_ = 0;
    int height_ = 0;
    bool translucent_ = false;
    std::vector<uint8_t> pixels_;
};

/// Textures by asset path ("textures/brick.png"), each read once and shared.
class TextureLibrary {
public:
    static std::shared_ptr<Texture> Get(const std::string& assetPath, std::string& error);
    static void Clear();
};

}  // namespace vantage
