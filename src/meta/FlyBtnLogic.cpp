/*
 * Runs the show, age and hide cycle of one fly button. OpenFlyBtn starts the clock, and
 * UpdateFlyBtn advances it by the frame time until it calls CloseFlyBtn. Opening and closing
 * change the state first and then send ShowFlyBtn, so a receiver already reads the new state.
 */
#include "meta/FlyBtnLogic.h"

#include "data/DataMgr.h"
#include "engine/core/Time.h"
#include "framework/messages/Send.h"
#include "meta/FlyMgr.h"

namespace Kiln {

void FlyBtnLogic::OpenFlyBtn() {
    // Reopening does not extend the time: a button 20 s into a 30 s limit still has 10 s left.
    if (mIsShowFlyBtn) return;
    mIsShowFlyBtn = true;
    mFlyBtnPassTime = 0.f;
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyBtn, {mFlyRewardType, true});
}

void FlyBtnLogic::CloseFlyBtn() {
    mIsShowFlyBtn = false;
    mFlyBtnPassTime = 0.f;
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyBtn, {mFlyRewardType, false});
}

void FlyBtnLogic::UpdateFlyBtn() {
    if (!mIsShowFlyBtn) return;
    mFlyBtnPassTime += engine::Time::DeltaTime();
    const bool timedOut = mFlyBtnPassTime >= static_cast<float>(DataMgr::Instance()->MaxAdBtnSecs);
    // Without a FlyMgr the hero button counts as allowed and ends by time alone.
    const bool heroBlocked = mFlyRewardType == FlyRewardType::AddHero && FlyMgr::HasInstance() &&
                             !FlyMgr::Instance()->IsFlyTypeEnable(FlyRewardType::AddHero);
    if (timedOut || heroBlocked) CloseFlyBtn();
}

float FlyBtnLogic::mFlyBtnLeftTime() const {
    if (!mIsShowFlyBtn) return 0.f;
    return static_cast<float>(DataMgr::Instance()->MaxAdBtnSecs) - mFlyBtnPassTime;
}

}  // namespace Kiln
