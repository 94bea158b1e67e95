#pragma once

#include <functional>

#include "engine/math/Math.h"
#include "framework/singleton/TzSceneSingleton.h"

namespace engine {
class Transform;
}

namespace Kiln {

/// Touches on the game area: a tap speeds the heroes up for a moment, a sideways drag turns the
/// shown factory. Presses that begin on the user interface never reach the world. Reads the
/// pointer through PointerSource::Current().
class UserDrag : public Brisk::TzSceneSingleton<UserDrag> {
public:
    /// Turns the shown factory by `degrees` about the world up axis.
    using RotateFactoryFn = std::function<void(float degrees)>;

    bool mIsAcc = false;
    /// Seconds after the last tap until the tap speed-up ends.
    float mBrakeTime = 1.f;
    float mTimer = 0.f;
    engine::Vec2 mLastMousePos{0.f};
    bool mIsClickUI = false;
    /// Drag distance over the whole screen width, in degrees of factory turn.
    float mDragDegreesPerWidth = 100.f;

    /// The factory view hands over its own RotateFactory when it shows a factory and clears it
    /// (empty function) when the factory goes; without one a drag turns nothing.
    void SetRotateFactory(RotateFactoryFn rotate) { mRotateFactory = std::move(rotate); }
    /// Shorthand for views that just turn an object about its own position; nullptr clears it.
    void SetDragTarget(engine::Transform* target);
    bool HasDragTarget() const { return static_cast<bool>(mRotateFactory); }

    /// Every frame, after the factory view.
    void LogicUpdate();

private:
    bool CanDrag() const;
    void OnPress(engine::Vec2 pointer, bool overUI);
    void UpdateBrake();
    void UpdateDrag(engine::Vec2 pointer);

    RotateFactoryFn mRotateFactory;
};

}  // namespace Kiln
