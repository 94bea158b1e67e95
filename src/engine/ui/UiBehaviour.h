#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class RectTransform;

/// Base of the UI components: the event hooks the event system calls, and the rectangle the
/// component sits on. A component says which hooks it wants through HandledEvents(); the event
/// system sends an event to the nearest object, from the hit one up, that has a taker.
class UiBehaviour : public Component {
public:
    UiBehaviour();
    ~UiBehaviour() override;

    /// Adds a RectTransform when the object has none; subclasses that override call this.
    void Awake() override;

    /// The rectangle of this object (added on first use when missing).
    RectTransform& rectTransform() const;

    virtual EventMask HandledEvents() const { return 0; }
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    virtual void OnSubmit() {}

    /// Bumped whenever a UI component is created or freed, so cached look-ups know to refresh.
    static std::uint64_t Generation() { return sGeneration; }
    static void BumpGeneration() { ++sGeneration; }

private:
    mutable RectTransform* mRect = nullptr;
    mutable std::uint64_t mRectGeneration = 0;
    static inline std::uint64_t sGeneration = 1;
};

}  // namespace engine
