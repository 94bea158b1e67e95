/*
 * Connects localised terms to the UI texts that show them, and supplies a fallback for terms the
 * table lacks.
 */
#include "ui/TermBinding.h"

#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Kiln {

std::string TermOr(std::string_view term, std::string_view fallback) {
    return engine::Localization::HasTerm(term) ? engine::Localization::Translate(term)
                                               : std::string(fallback);
}

void BindTermTexts(engine::GameObject& root) {
    for (engine::LocalizedText* term : root.GetComponentsInChildren<engine::LocalizedText>(true)) {
        engine::Text* text = term->gameObject().GetComponent<engine::Text>();
        // The setter holds a raw pointer, so the text has to live as long as the setter can be
        // called.
        if (text) term->SetSetter([text](const std::string& value) { text->SetText(value); });
    }
}

}  // namespace Kiln
