#include "engine/ui/CanvasGroup.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Buttons ask every frame; the rectangle's cached siblings tell at once that most objects up
// the chain carry no group at all.
bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        if (t->uiRect && !static_cast<const RectTransform*>(t->uiRect)->siblings().group) continue;
        for (const auto& c : t->gameObject().components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            if (!group || !group->isActiveAndEnabled()) continue;
            if (!group->interactable) return false;
            if (group->ignoreParentGroups) return true;
        }
    }
    return true;
}

void CanvasGroup::LoadFields(const FieldReader& fields) {
    alpha = fields.Float("alpha", alpha);
    interactable = fields.Bool("interactable", interactable);
    blocksRaycasts = fields.Bool("blocksRaycasts", blocksRaycasts);
    ignoreParentGroups = fields.Bool("ignoreParentGroups", ignoreParentGroups);
}

}  // namespace engine
