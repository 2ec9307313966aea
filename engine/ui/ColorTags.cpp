/*
 * Splits tagged label text into single-colour runs in one pass from left to right, with a stack of
 * open spans giving the current colour. A marker stays at the start of the pending text, which is
 * added to the runs when a real tag opens or closes, and once more at the end. A tag that names no
 * colour leaves the marker alone, so it comes out as ordinary text. Stripping joins the runs of
 * the same parser, so both agree on what counts as a tag.
 */
#include "engine/ui/ColorTags.h"

#include <array>
#include <cctype>

namespace vantage {
namespace {

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes the digits without their '#'. Six digits leave alpha at 1: FF8000 gives 1, 128/255, 0, 1.
std::optional<Color> ParseHexColour(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::array<float, 4> channel{1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        const int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channel[i] = float(hi * 16 + lo) / 255.0f;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

struct NamedColour {
    std::string_view name;
    Color color;
};

// The same value as the hex byte 80, so a run tagged green equals one tagged #008000 and the two
// can merge.
constexpr float k128 = 128.0f / 255.0f;
const NamedColour kNamed[] = {
    {"red", {1, 0, 0, 1}},       {"green", {0, k128, 0, 1}},  {"blue", {0, 0, 1, 1}},
    {"white", {1, 1, 1, 1}},     {"black", {0, 0, 0, 1}},     {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 165.0f / 255.0f, 0, 1}},                   {"cyan", {0, 1, 1, 1}},
    {"magenta", {1, 0, 1, 1}},   {"grey", {k128, k128, k128, 1}}, {"gray", {k128, k128, k128, 1}},
};

// Keeps the runs non-empty and neighbours different in colour: two red spans side by side holding
// "a" and "b" become one run "ab".
void Append(std::vector<TextRun>& runs, std::string_view text, const Color& colour) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == colour) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), colour});
}

}  // namespace

std::optional<Color> ParseTagColour(std::string_view value) {
    // Quotes around the value are common in hand-written content; accept them.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return ParseHexColour(value.substr(1));
    for (const auto& n : kNamed)
        if (EqualsIgnoreCase(n.name, value)) return n.color;
    return std::nullopt;
}

std::vector<TextRun> ParseColorTags(std::string_view text, const Color& baseColour) {
    std::vector<TextRun> runs;
    ParseColorTags(text, baseColour, runs);
    return runs;
}

void ParseColorTags(std::string_view text, const Color& baseColour, std::vector<TextRun>& runs) {
    runs.clear();
    // Each open span remembers whether it was a real tag, so that the close of a literal tag is
    // shown literally too.
    struct Span {
        bool real;
        Color color;
    };
    std::vector<Span> stack;
    // The innermost real span wins. Literal ones are skipped, so text inside an unknown tag keeps
    // the colour around it.
    auto current = [&]() -> Color {
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->real) return it->color;
        return baseColour;
    };

    size_t plainStart = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = text.substr(i);
        if (rest.size() >= kClose.size() && EqualsIgnoreCase(rest.substr(0, kClose.size()), kClose)) {
            if (!stack.empty() && stack.back().real) {
                // The text before the close belongs to the span, so it is added before the pop
                // changes the current colour.
                Append(runs, text.substr(plainStart, i - plainStart), current());
                stack.pop_back();
                i += kClose.size();
                plainStart = i;
                continue;
            }
            if (!stack.empty()) stack.pop_back();  // closes a literal tag: stays in the text
            i += kClose.size();
            continue;
        }
        if (rest.size() > kOpen.size() && EqualsIgnoreCase(rest.substr(0, kOpen.size()), kOpen)) {
            const size_t end = rest.find('>');
            // A '<' before the next '>' means this tag was never finished. In
            // "<color=<color=red>x" the first seven characters stay as text and the second tag
            // still colours the x.
            const size_t nextOpen = rest.find('<', 1);
            if (end != std::string_view::npos && (nextOpen == std::string_view::npos || end < nextOpen)) {
                const auto colour = ParseTagColour(rest.substr(kOpen.size(), end - kOpen.size()));
                if (colour) {
                    Append(runs, text.substr(plainStart, i - plainStart), current());
                    stack.push_back({true, *colour});
                    i += end + 1;
                    plainStart = i;
                } else {
                    // plainStart stays put, which keeps the tag in the pending text. The entry is
                    // there only to pair with its own close, which would otherwise end the real
                    // span around it.
                    stack.push_back({false, {}});
                    i += end + 1;
                }
                continue;
            }
        }
        ++i;
    }
    Append(runs, text.substr(plainStart), current());
}

std::string StripColorTags(std::string_view text) {
    std::string out;
    for (const auto& run : ParseColorTags(text, Color::White())) out += run.text;
    return out;
}

}  // namespace vantage
