/*
 * Decides where a line of text may be broken, looking only at the two characters on either side of
 * a gap. CanBreakBetween applies the two punctuation tables first, then the space test, then the
 * script test.
 */
#include "engine/text/LineBreaks.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<char32_t, 22> kClosing{U',',  U'.',  U'!',  U'?',  U';',  U':',  U')',  U']',
                                            U'}',  U'%',  U'，', U'。', U'、', U'！', U'？', U'；',
                                            U'：', U'）', U'」', U'』', U'》', U'】'};
constexpr std::array<char32_t, 9> kOpening{U'(', U'[', U'{', U'（', U'「', U'『', U'《', U'【', U'$'};

template <std::size_t N>
bool OneOf(const std::array<char32_t, N>& set, char32_t c) {
    return std::find(set.begin(), set.end(), c) != set.end();
}

}  // namespace

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, CJK punctuation, kana, ext. A, unified
           (c >= 0xAC00 && c <= 0xD7AF) ||  // hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full-width forms
           (c >= 0x20000 && c <= 0x2FFFF);  // supplementary ideographs
}

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // Checked before the space rule so that punctuation wins: a space followed by '!' gives no
    // break.
    if (OneOf(kClosing, after) || OneOf(kOpening, before)) return false;
    if (IsBreakingSpace(before)) return true;
    // One CJK side is enough: 'a' followed by U+4E2D may break, 'a' followed by 'b' may not.
    return IsCjk(before) || IsCjk(after);
}

}  // namespace engine
