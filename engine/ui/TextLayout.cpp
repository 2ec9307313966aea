/*
 * Breaks coloured runs into lines, and shortens a single line with an ellipsis. LayOutText cuts
 * each run into newlines, stretches of blanks and words, and feeds them in order to a LineBuilder,
 * which tracks the x position and decides where to wrap. End has to come last, since it closes the
 * open line and drops leftovers of an earlier layout.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Utf8.h"

namespace vantage {
namespace {

// Refers to the caller's measuring function and line list, so both must outlive it. The first
// used_ lines belong to this layout; those after them are old ones waiting for reuse.
class LineBuilder {
public:
    LineBuilder(float maxWidth, const MeasureText& measure, std::vector<TextLine>& lines)
        : maxWidth_(maxWidth), measure_(measure), lines_(lines) {}

    void NewLine(bool wrapped) {
        // Text that begins with a newline has no line yet, so an empty one is opened to be ended.
        if (used_ == 0) Open();
        Finish();
        Open();
        x_ = 0;
        atWrappedStart_ = wrapped;
    }
    void Space(std::string_view s, const Color& c) {
        if (atWrappedStart_) return;  // a wrapped line starts with its word
        Add(s, c, measure_(s), true);
    }
    void Word(std::string_view w, const Color& c) {
        const float width = measure_(w);
        // With a room of 100, x_ at 70 and a word of 40, the sum of 110 is too wide and the word
        // starts the next line. HasWord prevents a wrap that would leave a line without a word
        // behind.
        if (Wraps() && x_ + width > maxWidth_ && HasWord()) NewLine(true);
        if (Wraps() && width > maxWidth_) {
            for (size_t i = 0; i < w.size();) {
                size_t n = utf8::SequenceLength(w, i);
                // A length of zero counts as one byte, or the loop would never advance.
                if (n == 0) n = 1;
                const std::string_view ch = w.substr(i, n);
                const float cw = measure_(ch);
                // The first character on a line is placed even when it alone is wider than the
                // room.
                if (x_ + cw > maxWidth_ && HasWord()) NewLine(true);
                Add(ch, c, cw, false);
                i += n;
            }
            return;
        }
        Add(w, c, width, false);
    }
    /// Drops the lines not written this time.
    void End() {
        Finish();
        lines_.resize(used_);
    }

private:
    bool Wraps() const { return maxWidth_ > 0; }
    bool HasWord() const { return used_ > 0 && wordEnd_ > 0; }
    /// The next line: one left from an earlier layout emptied, else a new one.
    void Open() {
        if (used_ == lines_.size()) lines_.emplace_back();
        TextLine& line = lines_[used_++];
        line.segments.clear();
        line.width = 0;
    }
    TextLine& Current() { return lines_[used_ - 1]; }
    void Add(std::string_view s, const Color& c, float width, bool space) {
        if (used_ == 0) Open();
        atWrappedStart_ = false;
        auto& segs = Current().segments;
        // Neighbours of one colour share a segment, which keeps the x of its first piece and grows
        // in width.
        if (!segs.empty() && segs.back().color == c) {
            segs.back().text.append(s);
            segs.back().width += width;
        } else {
            segs.push_back({std::string(s), c, x_, width});
        }
        x_ += width;
        // Blanks move x_ but not wordEnd_, which is how trailing spaces stay out of the line's
        // width.
        if (!space) wordEnd_ = x_;
    }
    void Finish() {
        if (used_ == 0) return;
        Current().width = wordEnd_;
        wordEnd_ = 0;
    }

    float maxWidth_;
    const MeasureText& measure_;
    std::vector<TextLine>& lines_;
    size_t used_ = 0;
    float x_ = 0;
    float wordEnd_ = 0;  // end of the last word on the current line
    bool atWrappedStart_ = false;
};

}  // namespace

std::vector<TextLine> LayOutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure) {
    std::vector<TextLine> lines;
    LayOutText(runs, maxWidth, measure, lines);
    return lines;
}

void LayOutText(const std::vector<TextRun>& runs, float maxWidth, const MeasureText& measure,
                std::vector<TextLine>& lines) {
    LineBuilder b(maxWidth, measure, lines);
    bool any = false;
    // Runs are split separately, so a word whose colour changes midway counts as two and may wrap
    // at the change.
    for (const TextRun& run : runs) {
        std::string_view s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            any = true;
            if (s[i] == '\n') {
                b.NewLine(false);
                ++i;
                continue;
            }
            const bool space = s[i] == ' ';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && (s[j] == ' ') == space) ++j;
            if (space) b.Space(s.substr(i, j - i), run.color);
            else b.Word(s.substr(i, j - i), run.color);
            i = j;
        }
    }
    if (!any) {
        lines.clear();
        return;
    }
    b.End();
}

std::string FitWithEllipsis(std::string_view text, float maxWidth, const MeasureText& measure) {
    static constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    if (measure(text) <= maxWidth) return std::string(text);
    // Negative when the ellipsis alone is too wide; the loop below then normally drops every
    // character and only the ellipsis is returned.
    const float room = maxWidth - measure(kEllipsis);
    std::string_view kept = text;
    while (!kept.empty() && measure(kept) > room) kept = kept.substr(0, utf8::LastCharacterStart(kept));
    // No blank before the ellipsis.
    while (!kept.empty() && kept.back() == ' ') kept.remove_suffix(1);
    return std::string(kept) + std::string(kEllipsis);
}

}  // namespace vantage
