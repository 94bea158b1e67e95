#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace Kiln {

/// Points every LocalizedText under `root` (inactive objects included) at the UI text on its own
/// object, so a template only names the term and the text follows the current language.
/// A LocalizedText without a text beside it is left alone.
void BindTermTexts(engine::GameObject& root);

/// The term in the current language, or `fallback` when the table has no row for it (a text the
/// game shows even without its translations).
std::string TermOr(std::string_view term, std::string_view fallback);

}  // namespace Kiln
