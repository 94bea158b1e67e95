#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace Kiln::test {

/// A mouse that knows only screen pixels: it moves, presses and releases through the engine's
/// input queue, exactly as SDL's mouse events arrive, and the frames run in between. Controls are
/// found by where the last UI layout put them on the screen, never by calling their handlers.
class ScreenPointer {
public:
    /// `frame` runs one frame of the game.
    explicit ScreenPointer(std::function<void()> frame) : mFrame(std::move(frame)) {}

    /// The middle of `control`'s on-screen rectangle, when it is shown and has a rectangle.
    static std::optional<engine::Vec2> CenterOf(const engine::Component* control) {
        if (!control || !control->gameObject().activeInHierarchy()) return std::nullopt;
        const auto* rect = control->gameObject().GetComponent<engine::RectTransform>();
        if (!rect || rect->screenRect().width() <= 0.f || rect->screenRect().height() <= 0.f)
            return std::nullopt;
        return rect->screenRect().center();
    }

    /// The point is on `control` or one of its children, and that is the topmost thing there.
    static bool OnTop(const engine::Component* control, engine::Vec2 point) {
        const engine::GameObject* hit = engine::EventSystem::Instance().RaycastTop(point);
        for (; hit; hit = Parent(hit))
            if (hit == &control->gameObject()) return true;
        return false;
    }

    /// Press and release at `point`: the press frame, then the release frame.
    void Click(engine::Vec2 point) {
        engine::Input::InjectPointerMove(point.x, point.y);
        engine::Input::InjectPointerDown(point.x, point.y);
        mFrame();
        engine::Input::InjectPointerUp(point.x, point.y);
        mFrame();
    }

    /// Clicks the middle of `control` when it is shown and nothing covers it there.
    bool ClickOn(const engine::Component* control) {
        const std::optional<engine::Vec2> center = CenterOf(control);
        if (!center || !OnTop(control, *center)) return false;
        Click(*center);
        return true;
    }

private:
    static const engine::GameObject* Parent(const engine::GameObject* object) {
        const engine::Transform* parent = object->transform().parent();
        return parent ? &parent->gameObject() : nullptr;
    }

    std::function<void()> mFrame;
};

}  // namespace Kiln::test
