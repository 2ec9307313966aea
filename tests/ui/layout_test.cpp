/*
 * Checks where widgets land on the screen and how a canvas chooses its scale. Tests build a canvas
 * with rectangles in it, run the layout and compare the stored screen rectangles with
 * hand-computed ones. Widgets are placed with y growing upwards from the parent's lower edge,
 * while the results have y growing downwards from the top, so most expected values contain that
 * flip. Rectangles change only when the layout runs, so it is called after each change and before
 * each check.
 */
#include "tests/ui/UiFixture.h"
#include "engine/ui/UiLayout.h"
#include "tests/common/CaseName.h"

namespace vantage::testing {
namespace {

void ExpectRect(const ScreenRect& got, const ScreenRect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01) << what;
    EXPECT_NEAR(got.y, want.y, 0.01) << what;
    EXPECT_NEAR(got.width, want.width, 0.01) << what;
    EXPECT_NEAR(got.height, want.height, 0.01) << what;
}

// The anchors are fractions of the parent, while position and size are in canvas units, which the
// scale turns into pixels. That is why only the offsets are multiplied by s in the wide column.
struct LayoutCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    ScreenRect at1920x1080;  // reference size: scale 1
    ScreenRect at2560x1080;  // wider: scale sqrt(4/3) with width and height matched half each
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class AnchorTable : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AnchorTable, PlacesTheRectangleAtBothScreenSizes) {
    const LayoutCase& c = GetParam();
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* o = World().CreateObject("Widget", &canvas->transform());
    auto* r = o->AddComponent<UiRect>();
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    r->sizeDelta = c.size;

    ui.SetScreenSize(1920, 1080);
    ui.Layout();
    ExpectRect(r->ScreenRectangle(), c.at1920x1080, std::string(c.name) + " at 1920x1080");
    // The same widget is laid out again at the second size, so nothing from the first pass may
    // linger.
    ui.SetScreenSize(2560, 1080);
    ui.Layout();
    ExpectRect(r->ScreenRectangle(), c.at2560x1080, std::string(c.name) + " at 2560x1080");
}

constexpr float s = 1.1547005f;  // 2^(0.5 * log2(2560/1920) + 0.5 * log2(1080/1080))

// In the first row the box starts 50 above the bottom and is 80 high, so its top is at 1080 - 130
// = 950. With stretched anchors the size is added to the anchored area: -40 leaves a margin of 20
// on each side. With the pivot at the upper right, the position moves that corner, giving x = 1920
// - 10 - 300 = 1610.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorTable,
    ::testing::Values(
        LayoutCase{"lower left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {200, 80},
                   {100, 950, 200, 80}, {100 * s, 1080 - 130 * s, 200 * s, 80 * s}},
        LayoutCase{"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 100},
                   {760, 490, 400, 100}, {1280 - 200 * s, 540 - 50 * s, 400 * s, 100 * s}},
        LayoutCase{"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40},
                   {20, 20, 1880, 1040}, {20 * s, 20 * s, 2560 - 40 * s, 1080 - 40 * s}},
        LayoutCase{"bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120},
                   {0, 0, 1920, 120}, {0, 0, 2560, 120 * s}},
        LayoutCase{"upper right with its pivot there", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {300, 60},
                   {1610, 10, 300, 60}, {2560 - 310 * s, 10 * s, 300 * s, 60 * s}}),
    vantage::test::CaseName());

TEST_F(UiFixture, ChildrenLayOutInTheirParentAndFollowItsScale) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {800, 400});
    // The scale acts about the pivot, here the middle, so the panel's centre stays put.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    GameObject* corner = World().CreateObject("Corner", &panel->transform());
    auto* r = corner->AddComponent<UiRect>();
    r->anchorMin = r->anchorMax = {0, 0};
    r->pivot = {0, 0};
    r->sizeDelta = {100, 100};
    ui.Layout();
    // The panel shrinks about its centre (960, 540) to 400 x 200; the corner box goes with it.
    ExpectRect(panel->GetComponent<UiRect>()->ScreenRectangle(), {760, 440, 400, 200}, "panel");
    // The shrunken panel's lower left corner is at (760, 640), and the box, halved to 50, stands
    // on it: 640 - 50 = 590.
    ExpectRect(r->ScreenRectangle(), {760, 590, 50, 50}, "corner");
}

TEST_F(UiFixture, AnObjectWithoutRectFillsItsParent) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {800, 400});
    // Has no rectangle of its own and must pass its parent's on. The inner anchor then resolves to
    // 960 + 400 = 1360 and 540 - 200 = 340.
    GameObject* group = World().CreateObject("Group", &panel->transform());
    GameObject* inner = MakeRect(group, "Inner", {1, 1}, {0, 0}, {0, 0});
    ui.Layout();
    // The inner point sits at the panel's upper-right corner.
    const ScreenRect r = inner->GetComponent<UiRect>()->ScreenRectangle();
    EXPECT_NEAR(r.x, 1360, 0.01);
    EXPECT_NEAR(r.y, 340, 0.01);
}

TEST_F(UiFixture, InactiveBranchesAreLeftOut) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeRect(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {800, 400});
    MakeRect(panel, "Child", {0.5f, 0.5f}, {0, 0}, {10, 10});
    panel->SetActive(false);
    ui.Layout();
    // The child is itself active but goes with its parent.
    ASSERT_EQ(ui.Nodes().size(), 1u);  // the canvas alone
    EXPECT_EQ(ui.Nodes()[0].object, canvas);
}

// A banner drawn over the screen's top strip: what is pinned to the top edge (a title, a timer box)
// moves below it, and the content of a full-screen panel lies below it; a full-screen picture
// still covers the screen, and a canvas that ignores the inset stays as it was.
TEST_F(UiFixture, ATopInsetMovesWhatIsPinnedToTheTopBelowIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* background = MakePanel(canvas, "Background");
    GameObject* panel = MakePanel(canvas, "Panel");
    GameObject* title = MakeRect(panel, "Title", {0.5f, 1}, {0, -60}, {600, 80});
    GameObject* timer = MakeRect(canvas, "Timer", {0, 1}, {120, -40}, {200, 60});
    GameObject* label = MakeRect(title, "Label", {0.5f, 1}, {0, -10}, {100, 20});
    GameObject* middle = MakeRect(panel, "Middle", {0.5f, 0.5f}, {0, 0}, {100, 100});
    GameObject* group = World().CreateObject("Group", &canvas->transform());
    group->AddComponent<UiRect>()->Stretch();
    GameObject* ignoring = MakeCanvas("Ads", 10);
    ignoring->GetComponent<Canvas>()->keepClearOfTopInset = false;
    GameObject* adTitle = MakeRect(ignoring, "AdTitle", {0.5f, 1}, {0, -60}, {600, 80});
    auto rectOf = [](GameObject* o) { return o->GetComponent<UiRect>()->ScreenRectangle(); };

    ui.Layout();
    // Taken with no inset, as the reference for how far each widget moves.
    const ScreenRect titleBefore = rectOf(title), timerBefore = rectOf(timer), labelBefore = rectOf(label);
    UiLayout::SetTopInset(90);
    ui.Layout();
    // The inset is shared by all layouts, so it is reset before the checks. The rectangles keep
    // their values, as no layout runs after this.
    UiLayout::SetTopInset(0);
    ExpectRect(rectOf(background), {0, 0, 1920, 1080}, "background");
    ExpectRect(rectOf(panel), {0, 0, 1920, 1080}, "panel");
    ExpectRect(rectOf(title), {titleBefore.x, titleBefore.y + 90, 600, 80}, "title");
    ExpectRect(rectOf(timer), {timerBefore.x, timerBefore.y + 90, 200, 60}, "timer");
    // Pinned to the title's top, not the screen's: it moves 90 along with the title and must not
    // be shifted a second time.
    ExpectRect(rectOf(label), {labelBefore.x, labelBefore.y + 90, 100, 20}, "label inside the title");
    // The free area runs from 90 to 1080, so its centre drops by half the inset.
    ExpectRect(rectOf(middle), {910, 490 + 45, 100, 100}, "centred in what lies below the strip");
    // Unlike the panel, this container draws nothing, so its own rectangle shrinks to 1080 - 90 =
    // 990 high.
    ExpectRect(rectOf(group), {0, 90, 1920, 990}, "a full-screen container without a picture");
    ExpectRect(rectOf(adTitle), titleBefore, "a canvas that ignores the inset");
}

TEST(CanvasScale, BlendsWidthAndHeightOnALogScale) {
    Canvas c;
    // Has to be set, since a Canvas left as constructed fits the whole reference, as the next test
    // shows.
    c.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    EXPECT_NEAR(c.ScaleFor(1920, 1080), 1.0f, 1e-5);
    EXPECT_NEAR(c.ScaleFor(1280, 720), 2.0f / 3.0f, 1e-5);
    // 0 follows the width alone, 960 / 1920, and 1 below the height alone, 2160 / 1080; the other
    // side is chosen so that using it would give a different scale.
    c.matchWidthOrHeight = 0;
    EXPECT_NEAR(c.ScaleFor(960, 2000), 0.5f, 1e-5);
    c.matchWidthOrHeight = 1;
    EXPECT_NEAR(c.ScaleFor(960, 2160), 2.0f, 1e-5);
    c.referenceResolution = {0, 0};
    EXPECT_EQ(c.ScaleFor(1920, 1080), 1.0f);  // a broken reference does not divide by zero
}

// The smaller of the two ratios wins, so nothing of the reference area falls outside. For 800 x
// 600 they are 0.417 and 0.556, and the width decides; for 2560 x 1080 the height does, and the
// scale stays 1.
TEST(CanvasScale, ExpandFitsTheWholeReferenceInAnyWindow) {
    struct Case {
        float width, height, scale;
    } const cases[] = {
        {1920, 1080, 1.0f}, {800, 600, 800.0f / 1920}, {2560, 1080, 1.0f}, {3840, 2160, 2.0f}, {1080, 1920, 0.5625f},
    };
    Canvas canvas;
    for (const Case& c : cases) EXPECT_NEAR(canvas.ScaleFor(c.width, c.height), c.scale, 1e-5) << c.width << "x" << c.height;
}

}  // namespace
}  // namespace vantage::testing
