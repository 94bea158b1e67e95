/*
 * Turns the pointer's state into a tap speed-up and a factory turn, one LogicUpdate per frame. A
 * press on the world starts the speed-up and sets the drag's origin, frames without a press run
 * the brake timer, and holding the pointer passes sideways movement to the rotate function.
 * mIsClickUI is set at the press and decides for the whole hold whether it may drag.
 */
#include "world/UserDrag.h"

#include "data/DataMgr.h"
#include "data/LaunchTuning.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "framework/messages/Send.h"
#include "world/PointerSource.h"

namespace Kiln {

void UserDrag::SetDragTarget(engine::Transform* target) {
    if (!target) {
        mRotateFactory = {};
        return;
    }
    // The lambda keeps the bare pointer, so the target must be cleared here before it is
    // destroyed.
    mRotateFactory = [target](float degrees) {
        target->RotateAround(target->position(), engine::math::kUp, degrees);
    };
}

bool UserDrag::CanDrag() const {
    // Asking for the launch must not create one: tools run the world without it.
    const LaunchTuning* launch = LaunchTuning::Launched();
    return launch && launch->IsLaunchReady() && launch->mIsEnableDrag;
}

void UserDrag::LogicUpdate() {
    // While dragging is off the brake timer stands still too, so a running speed-up waits.
    if (!CanDrag()) return;
    PointerSource& pointer = PointerSource::Current();
    if (pointer.Pressed())
        OnPress(pointer.Position(), pointer.OverUI());
    else
        UpdateBrake();
    // On the press frame OnPress has just stored the position, so the delta is 0 and the factory
    // does not jump from where the last drag ended.
    if (pointer.Held() && !mIsClickUI) UpdateDrag(pointer.Position());
}

void UserDrag::OnPress(engine::Vec2 pointer, bool overUI) {
    if (overUI) {
        engine::Log::Info("Clicked on the UI");
        mIsClickUI = true;
        return;
    }
    DataMgr* data = DataMgr::Instance();
    data->AddTouchAcc();
    data->LightImpact();
    mTimer = 0.f;
    // Further taps while mIsAcc is set just restart the timer; the message goes out once per
    // speed-up.
    if (!data->BoostOpen && !mIsAcc) {
        Brisk::Send::SendMsg(Brisk::SendType::ClickSpeedUp, {true});
        mIsAcc = true;
    }
    mIsClickUI = false;
    mLastMousePos = pointer;
}

void UserDrag::UpdateBrake() {
    if (!mIsAcc) return;
    mTimer += engine::Time::DeltaTime();
    if (mTimer < mBrakeTime) return;
    mTimer = 0.f;
    mIsAcc = false;
    Brisk::Send::SendMsg(Brisk::SendType::ClickSpeedUp, {false});
    // The boost button hid itself for the tap speed-up; a boost still running shows again.
    if (DataMgr::Instance()->BoostOpen) Brisk::Send::SendMsg(Brisk::SendType::SpeedBoostOpen, {true});
}

void UserDrag::UpdateDrag(engine::Vec2 pointer) {
    // On a screen 1080 pixels wide, a move of 108 to the right gives 108 / 1080 * 100 = 10, passed
    // on as -10 degrees.
    const float delta =
        (pointer.x - mLastMousePos.x) / static_cast<float>(engine::Screen::width()) * mDragDegreesPerWidth;
    if (delta != 0.f && mRotateFactory) mRotateFactory(-delta);
    mLastMousePos = pointer;
}

}  // namespace Kiln
