#include "engine/ui/TextLines.h"

#include "engine/ui/TextMeasure.h"

namespace engine {

char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    const int extra = b0 < 0x80           ? 0
                      : (b0 >> 5) == 0x6  ? 1
                      : (b0 >> 4) == 0xE  ? 2
                      : (b0 >> 3) == 0x1E ? 3
                                          : -1;
    if (extra == 0) {
        ++i;
        return b0;
    }
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t c = b0 & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

std::size_t PreviousCodePoint(std::string_view text, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
        --i;
    return i;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FA1F);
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
        const char32_t c = DecodeUtf8(text, i);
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
        const bool overflows = maxWidth > 0.f && lineWidth + advance > maxWidth && start > lineStart;
        const bool hangs = NoBreakBefore(c) && (!hasBreak || breakNext == start);
        if (overflows && !hangs) {
            if (IsCjk(c) || !hasBreak) breakEnd = breakNext = start;  // break right before this character
            NewLine(breakEnd, breakNext);
            lineWidth = Width(lineStart, i);
        } else {
            lineWidth += advance;
        }
        if (IsCjk(c)) breakEnd = breakNext = i, hasBreak = true;
    }
    Push(text.size());
}

}  // namespace

void BreakLines(std::string_view text, float pixelSize, float maxWidth, TextMeasure& measure,
                std::vector<TextLine>& out) {
    out.clear();
    Breaker{text, pixelSize, maxWidth, measure, out}.Run();
}

}  // namespace engine
