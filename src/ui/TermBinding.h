#pragma once

namespace engine {
class GameObject;
}

namespace Kiln {

/// Points every LocalizedText under `root` (inactive objects included) at the UI text on its own
/// object, so a template only names the term and the text follows the current language.
/// A LocalizedText without a text beside it is left alone.
void BindTermTexts(engine::GameObject& root);

}  // namespace Kiln
