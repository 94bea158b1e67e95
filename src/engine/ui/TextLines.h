#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

class TextMeasure;

/// One line of laid-out text: bytes [begin, end) of the plain text, trailing spaces excluded.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0.f;  // pixels
};

/// Splits `text` into lines at '\n' and, when maxWidth > 0, wherever the next word would pass
/// maxWidth pixels. Latin words break at spaces; CJK text breaks between any two characters,
/// except that closing punctuation stays on the line before it. A word wider than a line is cut.
void BreakLines(std::string_view text, float pixelSize, float maxWidth, TextMeasure& measure,
                std::vector<TextLine>& out);

/// Byte offset of the code point before `i` (0 at the start).
std::size_t PreviousCodePoint(std::string_view text, std::size_t i);

}  // namespace engine
