#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

class GameObject;

/// Alpha and input switches for a whole subtree: alpha multiplies down the tree, and a group that
/// is not interactable or does not block raycasts turns that off for everything below it (up to a
/// group that ignores its parents).
class CanvasGroup : public UiBehaviour {
public:
    float alpha = 1.f;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// The enabled groups on `object` and above let its controls be used.
    static bool AllowsInteraction(const GameObject& object);

    void LoadFields(const FieldReader& fields) override;
};

}  // namespace engine
