/*
 * Runs a timed buff from a stored end time. OpenBuffer sets the end, LogicUpdate ticks the
 * countdown while an end is stored, and OnProcessBuff clears it once passed; both changes send
 * BuffChange and then notify the subject.
 */
#include "data/BuffInfo.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/messages/Send.h"
#include "framework/util/Util.h"

namespace Kiln {

BuffInfo::BuffInfo(BuffType buffType, Brisk::Subject& subject)
    : mBuffType(buffType),
      mCountDown(1.f, [this] { OnProcessBuff(); }),
      mEndTime(EndTimeKey(buffType), 0),
      mSubject(subject) {}

std::string BuffInfo::EndTimeKey(BuffType buffType) {
    return "Buff_" + std::string(engine::EnumName(buffType)) + "_EndTime";
}

bool BuffInfo::InEffect() const {
    return Brisk::Util::CurrentSeconds() < mEndTime.Val();
}

std::int64_t BuffInfo::LeftTime() const {
    return mEndTime.Val() - Brisk::Util::CurrentSeconds();
}

double BuffInfo::LeftTimeOfDouble() const {
    return static_cast<double>(mEndTime.Val()) - Brisk::Util::CurrentSecondsOfDouble();
}

void BuffInfo::OpenBuffer(int secs) {
    // Extends from the later of the stored end and now: opened at 1000 for 60 seconds it ends at
    // 1060, and another 60 at 1010 make it 1120.
    mEndTime.SetVal(std::max(mEndTime.Val(), Brisk::Util::CurrentSeconds()) + secs);
    Brisk::Send::SendMsg(Brisk::SendType::BuffChange, {true});
    Notify();
}

void BuffInfo::LogicUpdate() {
    if (mEndTime.Val() >= 1) mCountDown.Tick();
}

void BuffInfo::OnProcessBuff() {
    if (InEffect()) return;
    engine::Log::Info("OnProcessBuff mBuffType " + std::string(engine::EnumName(mBuffType)) + " EndTime" +
                      std::to_string(mEndTime.Val()) + " Timeout");
    // Zero stops LogicUpdate from ticking, so one expiry is announced once.
    mEndTime.SetVal(0);
    Brisk::Send::SendMsg(Brisk::SendType::BuffChange, {false});
    Notify();
}

void BuffInfo::Notify() {
    mSubject.Notify();
}

}  // namespace Kiln
