#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

/// A stretch of the plain text drawn in a tag's colour (byte offsets into the plain text).
struct ColorSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    glm::vec4 color{1.f};
};

/// Removes markup from `source`: <color=#RRGGBB>, <color=#RRGGBBAA> and <color=name> .. </color>
/// (nesting allowed) become colour spans; any other well-formed tag (<b>, <size=30>, ...) is
/// dropped; a '<' that does not start a tag stays as text.
void ParseRichText(std::string_view source, std::string& plain, std::vector<ColorSpan>& spans);

/// "#RRGGBB", "#RRGGBBAA", "#RGB" or a few colour names; nothing when unreadable.
std::optional<glm::vec4> ParseTagColor(std::string_view value);

}  // namespace engine
