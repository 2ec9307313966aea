/*
 * Runs the layout checker over small canvases and reads the problems it reports as text. A made-up
 * font of fixed width stands behind every measurement, so whether a label fits can be worked out
 * by hand. Each test sets up a layout, asks for the problems and looks for the widget's name in
 * them.
 */
#include "engine/ui/LayoutCheck.h"
#include "tests/ui/UiFixture.h"

namespace vantage::testing {
namespace {

// Every byte is half the text's height wide.
const MeasureFont kMono = [](std::string_view s, bool, float pixels) { return 0.5f * pixels * float(s.size()); };

class LayoutCheckTest : public UiFixture {
protected:
    // Lays out anew each time, so changes made since the last call are seen.
    std::vector<std::string> Check() {
        ui.Layout();
        return CheckLayout(ui.Nodes(), float(ui.ScreenWidth()), float(ui.ScreenHeight()), kMono);
    }
    Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vec2 size, float font = 40) {
        GameObject* o = MakeRect(parent, name, {0.5f, 0.5f}, {0, 0}, size);
        auto* t = o->AddComponent<Text>();
        t->text = text;
        t->fontSize = font;
        return t;
    }
};

TEST_F(LayoutCheckTest, WhatFitsPassesAndEachKindOfOverflowIsNamed) {
    GameObject* canvas = MakeCanvas("Canvas");
    Label(canvas, "Fits", "two words", {200, 90});  // 9 bytes x 20 px = 180 px on one line
    EXPECT_TRUE(Check().empty());

    // At 20 pixels a byte, the first text needs 360 in a width of 200, so it wraps to more lines
    // than a height of 40 holds. The second has room for more lines, but its one word needs 220 of
    // 150 and can't be broken.
    struct Case {
        const char* name;
        const char* text;
        Vec2 size;
        const char* problem;
    } const cases[] = {
        {"TooTall", "one two three four", {200, 40}, "line(s)"},
        {"LongWord", "unbreakable", {150, 200}, "the word \"unbreakable\""},
    };
    for (const Case& c : cases) {
        GameObject* holder = MakeCanvas(std::string("Canvas") + c.name);
        Label(holder, c.name, c.text, c.size);
        const auto problems = Check();
        ASSERT_EQ(problems.size(), 1u) << c.name;
        EXPECT_NE(problems[0].find(c.name), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
        // Removed so that the next case again finds exactly one problem.
        World().DestroyImmediate(holder);
    }
}

TEST_F(LayoutCheckTest, AWidgetOutsideTheWindowIsNamedUnlessItIsHidden) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* off = MakeRect(canvas, "OffTheEdge", {1, 0.5f}, {0, 0}, {200, 100});  // half past the right edge
    off->AddComponent<UiImage>();
    auto problems = Check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("OffTheEdge"), std::string::npos);
    EXPECT_NE(problems[0].find("leaves"), std::string::npos);
    off->SetActive(false);
    EXPECT_TRUE(Check().empty());
}

TEST_F(LayoutCheckTest, TextThatEndsInAnEllipsisFitsByItself) {
    GameObject* canvas = MakeCanvas("Canvas");
    Text* name = Label(canvas, "PlayerName", "Bartholomew Montgomery-Fitzwilliam", {200, 60});
    // Shows that the name, 680 pixels wide, is reported first, so the ellipsis is what clears it.
    ASSERT_FALSE(Check().empty());
    name->ellipsis = true;
    EXPECT_TRUE(Check().empty());
}

}  // namespace
}  // namespace vantage::testing
