/*
 * Splits marked-up text into plain text and colour spans. ParseRichText scans once: ReadTag
 * recognises a tag at each '<', colour tags push and pop a stack, and each change of colour closes
 * the span that was open. Span positions are byte offsets into the plain text, in rising order and
 * without overlap.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Takes 3, 6 or 8 digits without the '#'. A short digit is doubled, so "f80" gives 255, 136 and 0
// over 255; alpha stays 1 unless a fourth pair sets it.
std::optional<glm::vec4> ParseHex(std::string_view hex) {
    const bool shortForm = hex.size() == 3;
    if (!shortForm && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    glm::vec4 c(1.f);
    const std::size_t channels = shortForm ? 3 : hex.size() / 2;
    for (std::size_t i = 0; i < channels; ++i) {
        const int hi = HexDigit(hex[shortForm ? i : 2 * i]);
        const int lo = HexDigit(hex[shortForm ? i : 2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        c[static_cast<int>(i)] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    return c;
}

struct Tag {
    std::string_view name;
    std::string_view value;
    bool closing = false;
    std::size_t length = 0;  // bytes including the brackets
};

// A tag is '<', an optional '/', letters, optionally '=' and a value without brackets, then '>'.
std::optional<Tag> ReadTag(std::string_view s, std::size_t at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < s.size() && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameBegin = i;
    while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i])))
        ++i;
    // Text such as "a < b" or "<3" has no name here, so its '<' is printed.
    if (i == nameBegin) return std::nullopt;
    tag.name = s.substr(nameBegin, i - nameBegin);
    // A closing tag takes no value, so "</color=red>" fails the test for '>' and stays as text.
    if (i < s.size() && s[i] == '=' && !tag.closing) {
        const std::size_t valueBegin = ++i;
        while (i < s.size() && s[i] != '>' && s[i] != '<')
            ++i;
        tag.value = s.substr(valueBegin, i - valueBegin);
        if (tag.value.size() >= 2 && tag.value.front() == '"' && tag.value.back() == '"')
            tag.value = tag.value.substr(1, tag.value.size() - 2);
    }
    if (i >= s.size() || s[i] != '>') return std::nullopt;
    tag.length = i + 1 - at;
    return tag;
}

}  // namespace

std::optional<glm::vec4> ParseTagColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') return ParseHex(value.substr(1));
    struct Named {
        std::string_view name;
        glm::vec4 color;
    };
    static const Named kNames[] = {
        {"white", {1, 1, 1, 1}},         {"black", {0, 0, 0, 1}},      {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},         {"blue", {0, 0, 1, 1}},       {"yellow", {1, 0.92f, 0.016f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"orange", {1, 0.65f, 0, 1}}, {"cyan", {0, 1, 1, 1}},
    };
    // Names match exactly, so "Red" is not found.
    for (const Named& n : kNames)
        if (n.name == value) return n.color;
    return std::nullopt;
}

void ParseRichText(std::string_view source, std::string& plain, std::vector<ColorSpan>& spans) {
    plain.clear();
    spans.clear();
    // An unreadable colour keeps the one around it, so its closing tag still pairs up.
    std::vector<std::optional<glm::vec4>> stack;
    std::size_t spanStart = 0;
    auto closeSpan = [&] {
        // Stretches that are empty or have no colour make no span; the end offset is one past the
        // last byte.
        if (!stack.empty() && stack.back() && plain.size() > spanStart)
            spans.push_back({spanStart, plain.size(), *stack.back()});
        spanStart = plain.size();
    };
    for (std::size_t i = 0; i < source.size();) {
        const std::optional<Tag> tag = source[i] == '<' ? ReadTag(source, i) : std::nullopt;
        if (!tag) {
            plain.push_back(source[i++]);
            continue;
        }
        i += tag->length;
        // Other well-formed tags, such as "<b>", vanish from the plain text without breaking the
        // current span.
        if (tag->name != "color") continue;  // other markup is not drawn
        if (tag->closing) {
            // A closing tag with nothing open is dropped.
            if (stack.empty()) continue;
            closeSpan();
            stack.pop_back();
        } else {
            // Ends the outer colour's stretch before the inner one begins:
            // "<color=red>a<color=blue>b</color>c</color>" gives red 0 to 1, blue 1 to 2 and red 2
            // to 3.
            closeSpan();
            const std::optional<glm::vec4> c = ParseTagColor(tag->value);
            stack.push_back(c ? c : (stack.empty() ? std::nullopt : stack.back()));
        }
    }
    // A colour left open runs to the end of the text.
    closeSpan();
}

}  // namespace engine
