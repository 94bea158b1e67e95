#pragma once

#include <functional>
#include <string>

#include "data/DataMgr.h"
#include "engine/core/Log.h"

namespace Kiln {

/// Every rewarded video a window button asks for goes through here, so the placement tag shows
/// in the log ("ShowRewardAD fly_boost"); the data manager itself does not look at the tag.
inline void RequestRewardAD(const std::string& adName, std::function<void()> done) {
    engine::Log::Info("ShowRewardAD " + adName);
    DataMgr::Instance()->ShowRewardAD(adName, std::move(done));
}

}  // namespace Kiln
