// What the widgets hide of the 3D picture: plain opaque images spanning a whole edge of the
// screen, like a scope's side bars, and nothing that lets the picture show through.
#include "tests/common/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace vantage::testing {
namespace {

// Anchors are fractions of the screen with y growing upwards, so the top banner runs from 0.9 to
// 1. The expected insets are in pixels, ordered left, right, top, bottom.
struct CoverCase {
    const char* name;
    Vec2 anchorMin, anchorMax;  // of the widget, on a full-screen canvas
    float alpha;
    bool picture;
    bool button;
    bool active;
    ScreenInsets covered;  // on 1920 x 1080
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }

class Cover : public UiFixture, public ::testing::WithParamInterface<CoverCase> {};

// Builds one widget from the row, lays the canvas out and compares all four insets, so a bar
// counted on a wrong edge fails too.
TEST_P(Cover, CountsOnlyWhatHidesThePictureBelow) {
    const CoverCase& c = GetParam();
    GameObject* o = World().CreateObject("Widget", &MakeCanvas("Canvas")->transform());
    auto* r = o->AddComponent<UiRect>();
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    // With no size added, the rectangle is exactly the anchors' share of the screen: 0.25 x 1920 =
    // 480 pixels for the left bar.
    r->sizeDelta = {0, 0};
    auto* image = o->AddComponent<UiImage>();
    image->color = {0, 0, 0, c.alpha};
    if (c.picture) image->sprite.path = "textures/ScopeReticle.png";
    if (c.button) o->AddComponent<Button>();
    o->SetActive(c.active);
    // The insets come from the rectangles of the last layout, so this has to run after the widget
    // is fully set up, its active flag included.
    ui.Layout();
    const ScreenInsets got = ui.Covered(1920, 1080);
    EXPECT_EQ(got.left, c.covered.left);
    EXPECT_EQ(got.right, c.covered.right);
    EXPECT_EQ(got.top, c.covered.top);
    EXPECT_EQ(got.bottom, c.covered.bottom);
}

constexpr Vec2 kLeftBarMin{0, 0}, kLeftBarMax{0.25f, 1};
// The whole-screen row touches all four edges and so counts in full on each. The last two rows
// just miss: one bar stops at 0.95 of the height and leaves 54 pixels of picture above it, the
// other starts 96 pixels in from the left edge. A bar must both touch its edge and span it from
// end to end to count.
INSTANTIATE_TEST_SUITE_P(
    Table, Cover,
    ::testing::Values(CoverCase{"left_bar", kLeftBarMin, kLeftBarMax, 1, false, false, true, {480, 0, 0, 0}},
                      CoverCase{"right_bar", {0.75f, 0}, {1, 1}, 1, false, false, true, {0, 480, 0, 0}},
                      CoverCase{"top_banner", {0, 0.9f}, {1, 1}, 1, false, false, true, {0, 0, 108, 0}},
                      CoverCase{"bottom_banner", {0, 0}, {1, 0.1f}, 1, false, false, true, {0, 0, 0, 108}},
                      CoverCase{"whole_screen", {0, 0}, {1, 1}, 1, false, false, true, {1920, 1920, 1080, 1080}},
                      CoverCase{"see_through", kLeftBarMin, kLeftBarMax, 0.9f, false, false, true, {}},
                      CoverCase{"with_a_picture", kLeftBarMin, kLeftBarMax, 1, true, false, true, {}},
                      CoverCase{"a_button", kLeftBarMin, kLeftBarMax, 1, false, true, true, {}},
                      CoverCase{"hidden", kLeftBarMin, kLeftBarMax, 1, false, false, false, {}},
                      CoverCase{"short_of_the_top", {0, 0}, {0.25f, 0.95f}, 1, false, false, true, {}},
                      CoverCase{"off_the_edge", {0.05f, 0}, {0.25f, 1}, 1, false, false, true, {}}),
    vantage::test::CaseName());

TEST_F(UiFixture, AWidgetDestroyedSinceTheLastLayoutCoversNothing) {
    // A scene change destroys the widgets between the frame's layout and its drawing.
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* bar = World().CreateObject("Bar", &canvas->transform());
    auto* r = bar->AddComponent<UiRect>();
    r->anchorMin = {0, 0};
    r->anchorMax = {0.25f, 1};
    r->sizeDelta = {0, 0};
    bar->AddComponent<UiImage>()->color = {0, 0, 0, 1};
    ui.Layout();
    // Takes the bar away with its canvas, and no layout follows, so the query below runs against a
    // layout that still dates from before the destruction.
    World().DestroyImmediate(canvas);
    EXPECT_FALSE(ui.Covered(1920, 1080).Any());
}

TEST_F(UiFixture, APartFillAndRoundedCornersLetThePictureThrough) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* o = World().CreateObject("Bar", &canvas->transform());
    auto* r = o->AddComponent<UiRect>();
    r->anchorMin = {0, 0};
    r->anchorMax = {0.25f, 1};
    r->sizeDelta = {0, 0};
    auto* image = o->AddComponent<UiImage>();
    image->color = {0, 0, 0, 1};
    ui.Layout();
    EXPECT_EQ(ui.Covered(1920, 1080).left, 480);
    // No new layout is run after this or the later changes, so the query has to read the image's
    // fill and corners at the time of the call.
    image->fillAmount = 0.5f;
    EXPECT_FALSE(ui.Covered(1920, 1080).Any());
    // Filled up again first, so that the rounded corners alone are what makes the next query come
    // out empty.
    image->fillAmount = 1;
    image->cornerRadius = 8;
    EXPECT_FALSE(ui.Covered(1920, 1080).Any());
}

}  // namespace
}  // namespace vantage::testing
