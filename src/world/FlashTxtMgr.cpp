/*
 * Keeps one current flash message with its clock and announces showing and hiding through a shared
 * event. FlashTxt starts a message, LogicUpdate adds frame time while one is current, and Hide
 * ends it when the duration is reached.
 */
#include "world/FlashTxtMgr.h"

#include "engine/core/Time.h"
#include "framework/messages/EventManager.h"

namespace Kiln {

void FlashTxtMgr::Init() {
    mPassTime = 0.f;
}

// Resets without a broadcast, so listeners are not told to hide.
void FlashTxtMgr::Clear() {
    mFlashTxtType = FlashTxtTypes::None;
    mDuration = 0.f;
    mPassTime = 0.f;
}

void FlashTxtMgr::FlashTxt(Brisk::FlashTxtType type, float duration) {
    mFlashTxtType = type;
    mDuration = duration;
    mEvent.mFlashTxtType = type;
    mEvent.mIsShow = true;
    Brisk::EventManager::Broadcast(mEvent);
}

void FlashTxtMgr::Hide() {
    mEvent.mFlashTxtType = mFlashTxtType;
    mEvent.mIsShow = false;
    Brisk::EventManager::Broadcast(mEvent);
    mPassTime = 0.f;
    mFlashTxtType = FlashTxtTypes::None;
}

void FlashTxtMgr::Hide(Brisk::FlashTxtType type) {
    if (type == mFlashTxtType) Hide();
}

void FlashTxtMgr::LogicUpdate() {
    if (mFlashTxtType == FlashTxtTypes::None) return;
    mPassTime += engine::Time::DeltaTime();
    if (mPassTime >= mDuration) Hide();
}

}  // namespace Kiln
