#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Signal.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

class DataMgr;

/// Pays for the time the game was away: on every resume a tenth of the income for up to five
/// minutes is credited one game-second later, and a longer absence also opens the offline
/// window, which offers the full amount. Driven by the launch from focus and quit notices.
class OfflineMgr : public Brisk::LogicSingleton<OfflineMgr> {
public:
    /// Raised on every resume with the seconds away. Nothing in the game listens.
    engine::Signal<std::int64_t> OnOfflineSeconds;
    /// "Global_LastTime": the wall clock (Util::CurrentSeconds) at the last pause or resume; 0 = never.
    std::unique_ptr<Brisk::LongCfgKey> mKeyLastTimes;

    ~OfflineMgr() override;
    void Init() override;
    void Clear() {}
    /// true when the game goes to the background or quits, false when it comes back (and once
    /// at the end of start-up).
    void OnPause(bool pauseStatus);
    /// Credits the offline earnings for `secs` seconds away.
    void OnOfflineSecondsLogic(std::int64_t secs);

private:
    /// Every save also stamps the time, so a run that ends in a crash or a kill is never paid as
    /// time away: the next start pays at most what passed since that save.
    void StampLastSeen();
    DataMgr* mSavingSource = nullptr;
    /// The clock runs between a resume and the next pause. Saves made while it stands (during
    /// start-up, before the first resume has read the time away) leave the stored time alone.
    bool mClockRunning = false;
    engine::Signal<>::Token mSavingToken = 0;
};

}  // namespace Kiln
