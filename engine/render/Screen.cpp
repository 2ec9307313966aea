/*
 * Holds one process-wide pixel size, 1280 × 720 until set; the floor of 1 keeps Aspect from
 * dividing by zero.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace vantage {

namespace {
int width = 1280;
int height = 720;
}  // namespace

int Screen::Width() { return width; }
int Screen::Height() { return height; }
float Screen::Aspect() { return float(width) / float(height); }
void Screen::SetSize(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

}  // namespace vantage
