/*
 * Collects frame time and, each time it passes one step, adds that step to the stored total,
 * broadcasts it and logs it. Init creates the keys that the update and the getters read, so it
 * must come first.
 */
#include "economy/PlayTimeMgr.h"

#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/TextFormat.h"
#include "framework/messages/EventManager.h"
#include "framework/util/Util.h"

namespace Kiln {

namespace {
// Built on the stack: a line every ten seconds of play must not touch the heap.
void LogPlaySecs(double seconds) {
    constexpr std::string_view kPrefix = "Notify LGPlayTimeChange ";
    const engine::text::DoubleText number = engine::text::FormatDouble(seconds);
    // Sized at compile time for the prefix plus the longest number; there is no terminator, so the
    // length travels in the string_view.
    char line[kPrefix.size() + sizeof number.chars];
    std::memcpy(line, kPrefix.data(), kPrefix.size());
    std::memcpy(line + kPrefix.size(), number.chars, number.size);
    engine::Log::Info(std::string_view(line, kPrefix.size() + number.size));
}
}  // namespace

void PlayTimeMgr::Init() {
    mKeyPlaySecs = std::make_unique<Brisk::DoubleCfgKey>("Global_PlaySecs", 0.0);
    mKeyPlayStartTime = std::make_unique<Brisk::LongCfgKey>("Global_PlayStartTime", 0);
    // Zero means never started, so later runs keep the first start time.
    if (mKeyPlayStartTime->Val() == 0) mKeyPlayStartTime->SetVal(Brisk::Util::CurrentSeconds());
    mPassTime = 0.f;
    IsEnabled = true;
}

void PlayTimeMgr::LogicUpdate() {
    mPassTime += engine::Time::DeltaTime();
    if (mPassTime <= static_cast<float>(BroadcastInterval)) return;
    // Subtracting instead of zeroing keeps the overshoot: 10.04 s leaves 0.04 s for the next step.
    mPassTime -= static_cast<float>(BroadcastInterval);
    mKeyPlaySecs->SetVal(mKeyPlaySecs->Val() + BroadcastInterval);
    mLGPlayTimeChange.mNewVal = mKeyPlaySecs->Val();
    Brisk::EventManager::Broadcast(mLGPlayTimeChange);
    LogPlaySecs(mKeyPlaySecs->Val());
}

int PlayTimeMgr::mPlayDays() const {
    return static_cast<int>((Brisk::Util::CurrentSeconds() - mKeyPlayStartTime->Val()) / 86400);
}

}  // namespace Kiln
