/*
 * Checks how text with colour tags is split into runs of one colour each. Every table row gives an
 * input and the runs expected from it, and the parameterised test compares the parser's output
 * with them run by run. Rows for bad, unknown or unmatched tags expect the tag's own characters
 * back in the text, so nothing written is lost. The last test checks that stripping follows the
 * same idea of what counts as a tag.
 */
#include <gtest/gtest.h>

#include "engine/ui/ColorTags.h"
#include "tests/common/CaseName.h"

namespace vantage {
namespace {

// Differs from every colour the rows name, so a run that fell back to the base colour can't pass
// for a tagged one.
const Color kBase{0.2f, 0.2f, 0.2f, 1};
const Color kRed{1, 0, 0, 1};
// The name "green" means half-bright green, 128 / 255; the row with #00FF00 expects full green
// instead.
const Color kGreen{0, 128.0f / 255.0f, 0, 1};
const Color kYellow{1, 1, 0, 1};

struct TagCase {
    const char* name;
    const char* text;
    std::vector<TextRun> runs;
    friend void PrintTo(const TagCase& c, std::ostream* os) { *os << c.name; }
};

class ColorTagTable : public ::testing::TestWithParam<TagCase> {};

TEST_P(ColorTagTable, SplitsIntoRuns) {
    const TagCase& c = GetParam();
    const auto runs = ParseColorTags(c.text, kBase);
    // Must stop the test when the counts differ, as the loop below indexes both lists with the
    // same i.
    ASSERT_EQ(runs.size(), c.runs.size()) << c.text;
    for (size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, c.runs[i].text) << c.text << " run " << i;
        EXPECT_NEAR(runs[i].color.r, c.runs[i].color.r, 1e-3) << c.text << " run " << i;
        EXPECT_NEAR(runs[i].color.g, c.runs[i].color.g, 1e-3) << c.text << " run " << i;
        EXPECT_NEAR(runs[i].color.b, c.runs[i].color.b, 1e-3) << c.text << " run " << i;
        EXPECT_NEAR(runs[i].color.a, c.runs[i].color.a, 1e-3) << c.text << " run " << i;
    }
}

// Neighbouring runs of equal colour are expected as one: "grey" and "gray" give a single "ab", and
// an empty span between a and b leaves no seam. In the nested row the inner close returns to red,
// not to the base, so c is red and only d is base.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorTagTable,
    ::testing::Values(
        TagCase{"plain", "00:42", {{"00:42", kBase}}},
        TagCase{"empty", "", {}},
        TagCase{"one tag", "<color=red>00:09</color>", {{"00:09", kRed}}},
        TagCase{"tag inside text", "Time <color=red>00:09</color> left",
                {{"Time ", kBase}, {"00:09", kRed}, {" left", kBase}}},
        TagCase{"nested", "<color=red>a<color=green>b</color>c</color>d",
                {{"a", kRed}, {"b", kGreen}, {"c", kRed}, {"d", kBase}}},
        TagCase{"unclosed colours to the end", "x<color=yellow>warning", {{"x", kBase}, {"warning", kYellow}}},
        TagCase{"hex", "<color=#00FF00>ok</color>", {{"ok", {0, 1, 0, 1}}}},
        TagCase{"hex with alpha", "<color=#FF000080>dim</color>", {{"dim", {1, 0, 0, 128.0f / 255.0f}}}},
        TagCase{"name is case-insensitive", "<color=RED>a</COLOR>", {{"a", kRed}}},
        TagCase{"grey and gray", "<color=grey>a</color><color=gray>b</color>",
                {{"ab", {128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1}}}},
        TagCase{"unknown colour stays literal with its close", "<color=purple>x</color>",
                {{"<color=purple>x</color>", kBase}}},
        TagCase{"unknown colour inside a real span", "<color=red>a<color=zz>b</color>c</color>",
                {{"a<color=zz>b</color>c", kRed}}},
        TagCase{"malformed hex stays literal", "<color=#12345>x", {{"<color=#12345>x", kBase}}},
        TagCase{"stray close stays literal", "a</color>b", {{"a</color>b", kBase}}},
        TagCase{"close after the span ended stays literal", "<color=red>a</color></color>",
                {{"a", kRed}, {"</color>", kBase}}},
        TagCase{"unterminated tag stays literal", "<color=red", {{"<color=red", kBase}}},
        TagCase{"other tags stay literal", "<b>bold</b>", {{"<b>bold</b>", kBase}}},
        TagCase{"empty span leaves no run", "a<color=red></color>b", {{"ab", kBase}}}),
    vantage::test::CaseName());

TEST(ColorTags, StripLeavesWhatTheReaderSees) {
    // A close tag goes only when it ends a real span; the stray one on the next line is text and
    // stays.
    EXPECT_EQ(StripColorTags("<color=red>00:09</color>"), "00:09");
    EXPECT_EQ(StripColorTags("a</color>"), "a</color>");
}

}  // namespace
}  // namespace vantage
