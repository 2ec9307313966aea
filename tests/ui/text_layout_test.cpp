#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"

namespace vantage {
namespace {

// Every byte is 10 pixels wide.
const MeasureText kMono = [](std::string_view s) { return 10.0f * float(s.size()); };
const Color kWhite = Color::White();
const Color kRed = Color::Red();

std::vector<std::string> Lines(const std::vector<TextLine>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) {
        std::string s;
        for (const auto& seg : l.segments) s += seg.text;
        out.push_back(s);
    }
    return out;
}

TEST(TextLayout, TextTooLongForItsBoxEndsInAnEllipsis) {
    // The ellipsis is three bytes, so 30 pixels here.
    struct Case {
        const char* text;
        float width;
        const char* fitted;
    };
    const Case cases[] = {
        {"Kate", 40, "Kate"},                                 // fits exactly
        {"Alexandra", 80, "Alexa\xE2\x80\xA6"},              // 5 letters and the ellipsis
        {"Anna Maria", 80, "Anna\xE2\x80\xA6"},              // no blank before the ellipsis
        {"\xC3\x89milie", 50, "\xC3\x89\xE2\x80\xA6"},     // cut between characters, not bytes
        {"Bartholomew", 20, "\xE2\x80\xA6"},                 // not even one letter fits
    };
    for (const Case& c : cases) EXPECT_EQ(FitWithEllipsis(c.text, c.width, kMono), c.fitted) << c.text << " in " << c.width;
}

TEST(TextLayout, BreaksLines) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"aaa bbb ccc", 0, {"aaa bbb ccc"}},          // no wrapping
        {"aaa bbb ccc", 75, {"aaa bbb ", "ccc"}},     // the space before the break stays on the line
        {"aaa  bbb", 45, {"aaa  ", "bbb"}},           // the wrapped line starts with its word
        {"one\ntwo", 0, {"one", "two"}},
        {"\nx", 0, {"", "x"}},
        {"x\n", 0, {"x", ""}},
        {"abcdefgh", 30, {"abc", "def", "gh"}},       // a word wider than the room breaks
        {"", 100, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(LayOutText({{c.text, kWhite}}, c.width, kMono)), c.lines) << c.text << " in " << c.width;
}

TEST(TextLayout, LineWidthLeavesOutTrailingSpacesForAlignment) {
    const auto lines = LayOutText({{"aaa bbb ccc", kWhite}}, 75, kMono);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].width, 70);
    EXPECT_FLOAT_EQ(lines[1].width, 30);
}

TEST(TextLayout, ColouredRunsKeepTheirColourAndPlace) {
    const auto lines = LayOutText({{"Time ", kWhite}, {"00:09", kRed}, {" left", kWhite}}, 0, kMono);
    ASSERT_EQ(lines.size(), 1u);
    const auto& segs = lines[0].segments;
    ASSERT_EQ(segs.size(), 3u);
    EXPECT_EQ(segs[1].text, "00:09");
    EXPECT_EQ(segs[1].color, kRed);
    EXPECT_FLOAT_EQ(segs[1].x, 50);
    EXPECT_FLOAT_EQ(segs[2].x, 100);
    EXPECT_FLOAT_EQ(lines[0].width, 150);
}

}  // namespace
}  // namespace vantage
