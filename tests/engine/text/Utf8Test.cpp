/*
 * Checks UTF-8 decoding on a table of valid and broken byte strings, then steps through a text one
 * code point at a time to see where each call leaves the position.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using engine::DecodeUtf8;

constexpr char32_t R = engine::kReplacementChar;

struct Utf8Case {
    const char* name;
    // A view with its own length, so the case with an embedded nul is not cut short at that byte.
    std::string_view bytes;
    std::u32string expected;
};

// Broken sequences give one U+FFFD per maximal invalid part, so the text after them survives.
const Utf8Case kCases[] = {
    {"ascii", "Ab1", U"Ab1"},
    {"two bytes", "\xC3\xA9", U"\u00E9"},
    {"three bytes", "\xE4\xB8\xAD\xE6\x96\x87", U"\u4E2D\u6587"},
    {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
    {"highest value", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
    {"embedded nul", std::string_view("a\0b", 3), std::u32string(U"a\0b", 3)},
    {"stray continuation", "a\x80z", {U'a', R, U'z'}},
    {"invalid lead bytes", "\xC0\xC1\xF5\xFF", {R, R, R, R}},
    {"overlong two bytes", "\xC0\xAF", {R, R}},
    {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
    {"surrogate", "\xED\xA0\x80", {R, R, R}},
    {"past U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
    {"cut at the end", "a\xE4\xB8", {U'a', R}},
    {"cut before ascii", "\xE4\xB8Z", {R, U'Z'}},
    {"lead after lead", "\xE4\xE4\xB8\xAD", {R, U'\u4E2D'}},
};

TEST(Utf8, DecodesValidTextAndReplacesBrokenBytes) {
    for (const Utf8Case& c : kCases)
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

TEST(Utf8, NextCodepointAlwaysAdvances) {
    // A whole three-byte character, a stray continuation byte and a four-byte sequence cut after
    // two: the stops are 3, 4 and 6, the cut sequence being consumed in one step. A call that did
    // not advance would loop forever.
    const std::string_view text = "\xE4\xB8\xAD\x80\xF0\x9F";
    std::size_t pos = 0;
    std::vector<std::size_t> stops;
    while (pos < text.size()) {
        engine::NextCodepoint(text, pos);
        stops.push_back(pos);
    }
    EXPECT_EQ(stops, (std::vector<std::size_t>{3, 4, 6}));
}

}  // namespace
