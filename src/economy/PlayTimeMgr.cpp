#include "economy/PlayTimeMgr.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/TextFormat.h"
#include "framework/messages/EventManager.h"
#include "framework/util/Util.h"

namespace Kiln {

void PlayTimeMgr::Init() {
    mKeyPlaySecs = std::make_unique<Brisk::DoubleCfgKey>("Global_PlaySecs", 0.0);
    mKeyPlayStartTime = std::make_unique<Brisk::LongCfgKey>("Global_PlayStartTime", 0);
    if (mKeyPlayStartTime->Val() == 0) mKeyPlayStartTime->SetVal(Brisk::Util::CurrentSeconds());
    mPassTime = 0.f;
    IsEnabled = true;
}

void PlayTimeMgr::LogicUpdate() {
    mPassTime += engine::Time::DeltaTime();
    if (mPassTime <= static_cast<float>(BroadcastInterval)) return;
    mPassTime -= static_cast<float>(BroadcastInterval);
    mKeyPlaySecs->SetVal(mKeyPlaySecs->Val() + BroadcastInterval);
    mLGPlayTimeChange.mNewVal = mKeyPlaySecs->Val();
    Brisk::EventManager::Broadcast(mLGPlayTimeChange);
    engine::Log::Info("Notify LGPlayTimeChange " + engine::text::DoubleToString(mKeyPlaySecs->Val()));
}

int PlayTimeMgr::mPlayDays() const {
    return static_cast<int>((Brisk::Util::CurrentSeconds() - mKeyPlayStartTime->Val()) / 86400);
}

}  // namespace Kiln
