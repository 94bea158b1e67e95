/*
 * Lets code attach callbacks to one UI object's events at run time. Each handler below passes its
 * event to Raise with the kind that matches it, and HandledEvents answers from the stored mask, so
 * asking which kinds are taken never walks the signals. The mask has to agree with the callbacks
 * held, since it is what callers see of them.
 */
#pragma once

#include <array>
#include <functional>

#include "engine/core/Signal.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

/// Per-object callbacks for pointer events, added and removed at run time. An object with a
/// trigger takes only the kinds of event it has callbacks for; the others go on to its parents.
class EventTrigger : public UiBehaviour {
public:
    using Callback = std::function<void(const PointerEvent&)>;
    using Token = Signal<const PointerEvent&>::Token;

    Token Add(PointerEventType type, Callback callback);
    void Remove(PointerEventType type, Token token);
    void RemoveAll(PointerEventType type);
    bool Has(PointerEventType type) const;

    EventMask HandledEvents() const override { return mMask; }
    void OnPointerEnter(const PointerEvent& e) override { Raise(PointerEventType::PointerEnter, e); }
    void OnPointerExit(const PointerEvent& e) override { Raise(PointerEventType::PointerExit, e); }
    void OnPointerDown(const PointerEvent& e) override { Raise(PointerEventType::PointerDown, e); }
    void OnPointerUp(const PointerEvent& e) override { Raise(PointerEventType::PointerUp, e); }
    void OnPointerClick(const PointerEvent& e) override { Raise(PointerEventType::PointerClick, e); }
    void OnInitializePotentialDrag(const PointerEvent& e) override {
        Raise(PointerEventType::InitializePotentialDrag, e);
    }
    void OnBeginDrag(const PointerEvent& e) override { Raise(PointerEventType::BeginDrag, e); }
    void OnDrag(const PointerEvent& e) override { Raise(PointerEventType::Drag, e); }
    void OnEndDrag(const PointerEvent& e) override { Raise(PointerEventType::EndDrag, e); }
    void OnScroll(const PointerEvent& e) override { Raise(PointerEventType::Scroll, e); }
    // Selection and submit calls carry no pointer, so callbacks for these three kinds get a
    // default PointerEvent: zero positions and null objects.
    void OnSelect() override { Raise(PointerEventType::Select, {}); }
    void OnDeselect() override { Raise(PointerEventType::Deselect, {}); }
    void OnSubmit() override { Raise(PointerEventType::Submit, {}); }

private:
    void Raise(PointerEventType type, const PointerEvent& e) const;
    void RefreshMask();

    // Sized by Count, now 13, which is right only while Count stays last in the enum and the kinds
    // run from 0 without gaps.
    std::array<Signal<const PointerEvent&>, static_cast<std::size_t>(PointerEventType::Count)> mSignals;
    EventMask mMask = 0;
};

}  // namespace engine
