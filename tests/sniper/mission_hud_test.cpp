// The mission HUD's own pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"

namespace {

using namespace vantage;

// The off-screen arrow is turned towards its marker: it must read one way at any turn. A plain
// triangle does not (a third of a right angle turns it into one pointing sideways); a dart, longer
// than it is wide with a notch in its back, does.
TEST(MissionHud, TheOffScreenArrowIsADartThatReadsOneWayAtAnyTurn) {
    ASSERT_NE(std::getenv("VANTAGE_ASSETS"), nullptr);
    Image arrow;
    std::string error;
    ASSERT_TRUE(ReadImageFile(Assets::Path("ui/mission/indicator_arrow.png"), arrow, error)) << error;
    auto opaque = [&](int x, int y) { return arrow.rgba[(size_t(y) * size_t(arrow.width) + size_t(x)) * 4 + 3] > 128; };
    int top = arrow.height, bottom = -1, left = arrow.width, right = -1;
    for (int y = 0; y < arrow.height; ++y)
        for (int x = 0; x < arrow.width; ++x)
            if (opaque(x, y)) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    ASSERT_GE(bottom, top) << "something is drawn";
    EXPECT_GT(bottom - top, right - left) << "longer than it is wide";
    const int middle = arrow.width / 2;
    EXPECT_TRUE(opaque(middle, top + 2)) << "the point is at the top, in the middle";
    EXPECT_FALSE(opaque(middle, bottom)) << "the notch in its back";
    EXPECT_FALSE(opaque(middle - 1, bottom - 2));
    EXPECT_TRUE(opaque(left + 1, bottom) || opaque(left, bottom)) << "the back corners";
    EXPECT_TRUE(opaque(right - 1, bottom) || opaque(right, bottom));
}

}  // namespace
