/*
 * Copies the text found in this object's tree into targetText when its button is clicked.
 */
#include "platform/SetLogText.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Brisk {

void SetLogText::LoadFields(const engine::FieldReader& fields) {
    targetText = fields.ComponentRef<engine::Text>("targetText");
}

void SetLogText::Awake() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        button->onClick.Connect([this] { SetTargetText(); });
}

void SetLogText::SetTargetText() {
    // Looked up at each click, so the text current at that moment is copied; if either text is
    // missing, nothing happens.
    const auto* own = gameObject().GetComponentInChildren<engine::Text>(true);
    if (targetText && own) targetText->SetText(own->text());
}

}  // namespace Brisk
