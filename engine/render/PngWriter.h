#pragma once
#include <filesystem>
#include <string>

#include "engine/render/Texture.h"

namespace vantage {

/// Writes the image (rows top to bottom) as PNG. "" on success, else why it failed.
std::string WritePng(const std::filesystem::path& path, const Image& image);

}  // namespace vantage
