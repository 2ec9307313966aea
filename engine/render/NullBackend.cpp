/*
 * Keeps only a picture size of at least 1 by 1, so a ratio taken from it never divides by zero,
 * and answers every frame read with an error.
 */
#include "engine/render/NullBackend.h"

#include <algorithm>

namespace vantage {

NullBackend::NullBackend(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

void NullBackend::SetSize(int width, int height) {
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void NullBackend::DrawableSize(int& width, int& height) const {
    width = width_;
    height = height_;
}

bool NullBackend::ReadFrame(Image&, std::string& error) {
    error = "no picture: the game is running without a window (headless), so nothing is drawn";
    return false;
}

}  // namespace vantage
