#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

class GameObject;

/// What the event system delivers to UI components.
enum class PointerEventType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,  // the pointer went down where a drag could start
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
    Select,
    Deselect,
    Submit,
    Count
};

using EventMask = std::uint32_t;

constexpr EventMask MaskOf(PointerEventType type) {
    return EventMask{1} << static_cast<unsigned>(type);
}
inline constexpr EventMask kDragEvents = MaskOf(PointerEventType::InitializePotentialDrag) |
                                         MaskOf(PointerEventType::BeginDrag) |
                                         MaskOf(PointerEventType::Drag) | MaskOf(PointerEventType::EndDrag);

/// One pointer's state as the handlers see it. Positions are screen pixels, origin bottom-left.
struct PointerEvent {
    Vec2 position{0.f};
    Vec2 delta{0.f};          // since the previous frame
    Vec2 pressPosition{0.f};  // where the current press began
    Vec2 scrollDelta{0.f};    // wheel notches this frame
    int button = 0;
    int clickCount = 0;      // 2 for the second click of a double click
    double clickTime = 0.0;  // unscaled time of the last click
    bool dragging = false;
    bool eligibleForClick = false;
    GameObject* hit = nullptr;           // topmost object under the pointer
    GameObject* pointerEnter = nullptr;  // object the pointer is over (with an enter handler)
    GameObject* pointerPress = nullptr;  // object that took the press
    GameObject* pointerDrag = nullptr;   // object that takes drags of this press
};

}  // namespace engine
