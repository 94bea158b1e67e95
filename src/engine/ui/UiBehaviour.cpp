#include "engine/ui/UiBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

UiBehaviour::UiBehaviour() {
    BumpGeneration();
}

UiBehaviour::~UiBehaviour() {
    BumpGeneration();
    UiSystem::Instance().Invalidate();
    // The event system keeps objects across frames (pressed, hovered, selected): drop this one
    // before its memory goes. Only the address is used here.
    EventSystem::Instance().Forget(&gameObject());
}

void UiBehaviour::Awake() {
    rectTransform();
}

RectTransform& UiBehaviour::rectTransform() const {
    if (!mRect || mRectGeneration != sGeneration) {
        mRect = gameObject().GetComponent<RectTransform>();
        if (!mRect) mRect = gameObject().AddComponent<RectTransform>();
        mRectGeneration = sGeneration;
    }
    return *mRect;
}

}  // namespace engine
