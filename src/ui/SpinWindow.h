#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/SpinView.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Kiln {

/// The lucky wheel: a video spins it for three seconds and more than three turns, and it stops
/// with the drawn prize at the pointer, which is then paid.
class SpinWindow : public Brisk::BaseWindowWrapper<SpinWindow> {
public:
    static constexpr const char* kAdName = "lucky_spin";
    static constexpr float kSpinSeconds = 3.f;
    /// Distance of the segments from the wheel's centre, canvas units.
    static constexpr float kRimRadius = 150.f;

    engine::Tween tweener;
    engine::Button* btnSpin = nullptr;
    engine::Button* btnClose = nullptr;
    engine::GameObject* spinParent = nullptr;
    std::vector<std::unique_ptr<SpinView>> viewList;

    void InitCtrl() override;
    void OnPreOpen() override { RefreshList(); }
    void OnPreClose() override;
    void InitMsg() override;
    void ClearMsg() override { mHooks.Clear(); }

    void RefreshList();
    void StartSpin();
    void OnSpinClick();
    void OnCloseClick();

    bool IsSpinning() const { return tweener.IsActive(); }
    /// The wheel's turn in degrees, counter-clockwise, as last drawn.
    float WheelAngle() const { return mWheelAngle; }
    /// The row drawn by the last spin (0 before any).
    int LastIndex() const { return mLastIndex; }

private:
    void SetWheelAngle(float degrees);
    void EndSpin(int index);
    /// A video is asked for or the wheel turns: the spin button waits.
    void SetBusy(bool busy);
    bool LimitReached() const;

    UiHooks mHooks;
    float mWheelAngle = 0.f;
    int mLastIndex = 0;
    bool mAsking = false;
};

}  // namespace Kiln
