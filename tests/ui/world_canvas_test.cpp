/*
 * Places a 200 by 80 pixel canvas in the world, filled by one label, and checks its layout, the
 * mapping from its pixels to world positions, and its rank against the pointer and screen
 * canvases. SetUp centres it on (5, 2, 10) at 0.01 units a pixel, and the expected positions
 * follow from these numbers.
 */
#include "tests/ui/UiFixture.h"

using namespace vantage;
using namespace vantage::testing;

namespace {

struct WorldCanvas : UiFixture {
    GameObject* world = nullptr;
    Canvas* canvas = nullptr;
    GameObject* label = nullptr;

    void SetUp() override {
        world = MakeCanvas("Popup");
        canvas = world->GetComponent<Canvas>();
        canvas->renderMode = CanvasRenderMode::WorldSpace;
        canvas->referenceResolution = {200, 80};
        canvas->worldUnitsPerPixel = 0.01f;
        world->transform().SetPosition({5, 2, 10});
        label = MakeRect(world, "Label", {0.5f, 0.5f}, {0, 0}, {200, 80});
        label->AddComponent<UiImage>();
    }
};

TEST_F(WorldCanvas, IsLaidOutInItsOwnPixelsWhateverTheScreen) {
    ui.SetScreenSize(1280, 720);
    ui.Layout();
    const ScreenRect r = label->GetComponent<UiRect>()->ScreenRectangle();
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, 0);
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 80);
}

TEST_F(WorldCanvas, ItsPixelsLieInItsPlaneAroundItsObject) {
    struct Case {
        Vec2 pixel;
        Vec3 world;
    };
    // Pixel y runs down while world y runs up: pixel (0, 0) is 100 left of and 40 above the
    // centre, so 5 - 1 = 4 and 2 + 0.4 = 2.4.
    for (const Case& c : {Case{{100, 40}, {5, 2, 10}}, Case{{0, 0}, {4, 2.4f, 10}}, Case{{200, 80}, {6, 1.6f, 10}}}) {
        const Vec3 w = canvas->PixelToWorld(c.pixel);
        EXPECT_NEAR(glm::distance(w, c.world), 0, 1e-5f) << c.pixel.x << "," << c.pixel.y;
    }
    // Doubled offsets from the same centre: 5 - 2 = 3 and 2 + 0.8 = 2.8.
    world->transform().SetLocalScale({2, 2, 2});
    EXPECT_NEAR(glm::distance(canvas->PixelToWorld({0, 0}), Vec3(3, 2.8f, 10)), 0, 1e-5f) << "it follows the scale";
}

TEST_F(WorldCanvas, NeverTakesThePointerAndLiesUnderScreenCanvases) {
    ui.Layout();
    EXPECT_FALSE(ui.IsPointerOverWidget(100, 40)) << "its pixels are not screen pixels";
    GameObject* screen = MakeCanvas("Hud", -5);
    (void)screen;
    std::vector<Canvas*> order;
    UiLayout::CanvasesInOrder(World(), order);
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.front(), canvas) << "under a screen canvas of any sort order";
}

}  // namespace
