#pragma once

namespace engine {

/// Ideographs, kana, hangul, CJK punctuation and full-width forms: scripts written without spaces,
/// so a line may break between any two of them.
bool IsCjk(char32_t codepoint);
bool IsBreakingSpace(char32_t codepoint);
/// Whether a wrapped line may end between `before` and `after`: after a space, or next to a CJK
/// character, but never in front of closing punctuation nor behind opening punctuation.
bool CanBreakBetween(char32_t before, char32_t after);

}  // namespace engine
