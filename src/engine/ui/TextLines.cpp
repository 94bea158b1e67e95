/*
 * Splits plain text into byte ranges that fit a pixel width, in one greedy pass. Breaker walks the
 * code points, adding up their advances and remembering the last place the line may end; an
 * overflow or a newline closes the line through NewLine and Push. Every width comes from the
 * TextMeasure handed in.
 */
#include "engine/ui/TextLines.h"

#include "engine/text/LineBreaks.h"
#include "engine/text/Utf8.h"
#include "engine/ui/TextMeasure.h"

namespace engine {

std::size_t PreviousCodePoint(std::string_view text, std::size_t i) {
    if (i == 0) return 0;
    --i;
    // Bytes of the form 10xxxxxx continue a character, so from offset 4 in "a，" (1 + 3 bytes) this
    // steps back to 1.
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

namespace {

// Punctuation that must not start a line.
bool NoBreakBefore(char32_t c) {
    switch (c) {
        case U'，':
        case U'。':
        case U'、':
        case U'！':
        case U'？':
        case U'；':
        case U'：':
        case U'）':
        case U'」':
        case U'』':
        case U'》':
        case U'〉':
        case U'】':
        case U'…':
        case U',':
        case U'.':
        case U'!':
        case U'?':
        case U';':
        case U':':
        case U')':
            return true;
        default:
            return false;
    }
}

struct Breaker {
    std::string_view text;
    float pixelSize;
    float maxWidth;
    TextMeasure& measure;
    std::vector<TextLine>& out;
    std::size_t lineStart = 0;
    std::size_t breakEnd = 0, breakNext = 0;  // last place the line may end, and where the next starts
    bool hasBreak = false;

    float Width(std::size_t from, std::size_t to) const {
        return to > from ? measure.Width(text.substr(from, to - from), pixelSize) : 0.f;
    }
    void Push(std::size_t end) {
        std::size_t trimmed = end;
        // Stops at lineStart, so a line of only spaces becomes an empty range of width 0.
        while (trimmed > lineStart && text[trimmed - 1] == ' ')
            --trimmed;
        out.push_back({lineStart, trimmed, Width(lineStart, trimmed)});
    }
    void NewLine(std::size_t end, std::size_t next) {
        Push(end);
        lineStart = next;
        hasBreak = false;
    }
    void Run();
};

void Breaker::Run() {
    float lineWidth = 0.f;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t start = i;
        const char32_t c = NextCodepoint(text, i);
        if (c == U'\n') {
            NewLine(start, i);
            lineWidth = 0.f;
            continue;
        }
        const float advance = Width(start, i);
        if (c == U' ') {
            breakEnd = start, breakNext = i, hasBreak = true;
            lineWidth += advance;
            continue;
        }
        // The first character of a line never counts as overflowing, so a box narrower than one
        // glyph still moves forward.
        const bool overflows = maxWidth > 0.f && lineWidth + advance > maxWidth && start > lineStart;
        const bool hangs = NoBreakBefore(c) && (!hasBreak || breakNext == start);
        if (overflows && !hangs) {
            if (IsCjk(c) || !hasBreak) breakEnd = breakNext = start;  // break right before this character
            NewLine(breakEnd, breakNext);
            // Measured again from the new start, since part of a word may move down with this
            // character. With advances of 10 and maxWidth 35, "ab cd" overflows at 'c' (40), gives
            // [0, 2) and goes on from byte 3 with width 10.
            lineWidth = Width(lineStart, i);
        } else {
            lineWidth += advance;
        }
        if (IsCjk(c)) breakEnd = breakNext = i, hasBreak = true;
    }
    // Runs even when nothing is left: empty text gives one empty line, and a trailing newline adds
    // one.
    Push(text.size());
}

}  // namespace

void BreakLines(std::string_view text, float pixelSize, float maxWidth, TextMeasure& measure,
                std::vector<TextLine>& out) {
    out.clear();
    Breaker{text, pixelSize, maxWidth, measure, out}.Run();
}

}  // namespace engine
