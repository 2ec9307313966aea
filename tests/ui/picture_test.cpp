// Widgets drawn in a real window under a virtual display: text comes out as glyphs in the
// label's colour, not as filled boxes, however the font atlas is uploaded.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Assets.h"
#include "engine/ui/UiOverlay.h"
#include "tests/common/TestWindow.h"
#include "tests/ui/UiFixture.h"

namespace vantage::testing {
namespace {

struct Lit {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};

bool IsLit(const Image& im, int x, int y) {
    const uint8_t* p = &im.rgba[(size_t(y) * size_t(im.width) + size_t(x)) * 4];
    return std::max({p[0], p[1], p[2]}) > 128;
}

TEST_F(UiFixture, TextInAWindowIsGlyphsInTheLabelsColour) {
    std::string error;
    TestWindow render = OpenTestWindow(runtime, 640, 360, error);
    ASSERT_NE(render, nullptr) << error;
    Image im;
    {
        UiOverlay overlay(ui, *render);
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* label = MakeRect(canvas, "Label", {0.5f, 0.5f}, {0, 0}, {1200, 700});
        auto* text = label->AddComponent<Text>();
        text->text = "H";
        text->fontSize = 500;
        text->alignment = TextAlignment::MiddleCenter;
        text->color = {1, 0.25f, 0.25f, 1};
        runtime.Frame(1.0f / 60);  // no camera: the widgets over a black frame
        ASSERT_TRUE(render->ReadFrame(im, &error)) << error;
    }
    render.reset();

    Lit box;
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x)
            if (IsLit(im, x, y)) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    ASSERT_GT(box.right - box.left, 40) << "no text was drawn";
    ASSERT_GT(box.bottom - box.top, 60);
    // Above the crossbar a row crosses the two stems with the dark gap between them.
    const int row = box.top + (box.bottom - box.top) / 4;
    int runs = 0;
    for (int x = box.left; x <= box.right; ++x)
        if (IsLit(im, x, row) && (x == box.left || !IsLit(im, x - 1, row))) ++runs;
    EXPECT_EQ(runs, 2) << "an H's stems, not a filled box";
    const uint8_t* stem = &im.rgba[(size_t(row) * size_t(im.width) + size_t(box.left + 3)) * 4];
    EXPECT_GT(stem[0], 230);
    EXPECT_NEAR(stem[1], 64, 20) << "the glyph is white, tinted by the label's colour";
    EXPECT_NEAR(stem[2], 64, 20);
}

TEST_F(UiFixture, APictureWithClearPartsShowsAllItsVisibleParts) {
    // The scope's lens over a red panel: the clear glass is left out of the drawing, and every
    // texel that shows must still be drawn, where the picture puts it.
    std::string error;
    TestWindow render = OpenTestWindow(runtime, 640, 360, error);
    ASSERT_NE(render, nullptr) << error;
    Image picture, im;
    ASSERT_TRUE(ReadImageFile(Assets::Path("textures/ScopeReticle.png"), picture, error)) << error;
    {
        UiOverlay overlay(ui, *render);
        GameObject* canvas = MakeCanvas("Canvas");
        MakePanel(canvas, "Red")->GetComponent<UiImage>()->color = {1, 0, 0, 1};
        GameObject* lens = MakeRect(canvas, "Lens", {0.5f, 0.5f}, {0, 0}, {1080, 1080});  // 360 x 360 pixels
        lens->AddComponent<UiImage>()->sprite.path = "textures/ScopeReticle.png";
        runtime.Frame(1.0f / 60);
        ASSERT_TRUE(render->ReadFrame(im, &error)) << error;
    }
    render.reset();

    // The least and the most alpha of the texels around one, so that filtering cannot matter.
    auto alphaAround = [&](int tx, int ty, int reach, bool most) {
        int found = most ? 0 : 255;
        for (int y = std::max(0, ty - reach); y <= std::min(picture.height - 1, ty + reach); ++y)
            for (int x = std::max(0, tx - reach); x <= std::min(picture.width - 1, tx + reach); ++x) {
                const int a = picture.rgba[(size_t(y) * size_t(picture.width) + size_t(x)) * 4 + 3];
                found = most ? std::max(found, a) : std::min(found, a);
            }
        return found;
    };
    int opaqueChecked = 0, clearChecked = 0, holes = 0, smudges = 0;
    for (int y = 0; y < 360; ++y)
        for (int x = 140; x < 500; ++x) {
            const int tx = (x - 140) * picture.width / 360, ty = y * picture.height / 360;
            const uint8_t* p = &im.rgba[(size_t(y) * size_t(im.width) + size_t(x)) * 4];
            const bool red = p[0] > 230 && p[1] < 25 && p[2] < 25;
            if (alphaAround(tx, ty, 2, true) == 0) {
                ++clearChecked;
                smudges += !red;
            } else if (alphaAround(tx, ty, 2, false) == 255) {
                ++opaqueChecked;
                holes += red;
            }
        }
    EXPECT_GT(clearChecked, 30000) << "the lens's glass";
    EXPECT_GT(opaqueChecked, 30000) << "its black ring and hairs";
    EXPECT_EQ(holes, 0) << "every part of the picture that shows is drawn";
    EXPECT_EQ(smudges, 0) << "and in its place";
}

}  // namespace
}  // namespace vantage::testing
