#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// The replacement character shown for bytes that are not valid UTF-8.
inline constexpr char32_t kReplacementChar = U'\uFFFD';

/// Decodes the code point at `pos` and moves `pos` past it. A byte that does not start a valid
/// sequence (stray continuation, overlong form, surrogate, value past U+10FFFF, cut-off sequence)
/// gives U+FFFD and moves on by the bytes of that broken sequence, so decoding always advances.
char32_t NextCodepoint(std::string_view utf8, std::size_t& pos);

/// Every code point of `utf8`, invalid bytes as U+FFFD.
std::u32string DecodeUtf8(std::string_view utf8);

}  // namespace engine
