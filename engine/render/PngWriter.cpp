/*
 * Checks that the buffer holds four bytes per pixel, creates the target folder and writes the file
 * through stb_image_write.
 */
#include "engine/render/PngWriter.h"

#include <stb_image_write.h>

namespace vantage {

std::string WritePng(const std::filesystem::path& path, const Image& image) {
    if (image.Empty() || image.rgba.size() < size_t(image.width) * size_t(image.height) * 4)
        return "no picture to write";
    // A folder that cannot be made does not throw; the write below then fails and reports it.
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (!stbi_write_png(path.string().c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4))
        return "cannot write " + path.string();
    return "";
}

}  // namespace vantage
