/*
 * Turns the gap between two wall-clock stamps into coins. A pause stores the time; a resume
 * subtracts it, stamps anew and schedules the credit, while saves made in between move the stamp
 * forward. Init has to run first, because the pause and save paths use the key it creates.
 */
#include "economy/OfflineMgr.h"

#include <algorithm>
#include <string>

#include "data/DataMgr.h"
#include "economy/MetaSeams.h"
#include "economy/OfflineIncome.h"
#include "engine/core/Log.h"
#include "framework/messages/Simulation.h"
#include "framework/util/Util.h"

namespace Kiln {

OfflineMgr::~OfflineMgr() {
    // The data manager may have gone (or been replaced) first; only the one connected to is told.
    if (mSavingSource && DataMgr::HasInstance() && DataMgr::Instance() == mSavingSource)
        mSavingSource->OnSaving.Disconnect(mSavingToken);
}

// Without a data manager at this point no save is followed, and only pauses and resumes move the
// stamp.
void OfflineMgr::Init() {
    mKeyLastTimes = std::make_unique<Brisk::LongCfgKey>("Global_LastTime", 0);
    if (!DataMgr::HasInstance()) return;
    mSavingSource = DataMgr::Instance();
    mSavingToken = mSavingSource->OnSaving.Connect([this] { StampLastSeen(); });
}

void OfflineMgr::StampLastSeen() {
    if (mClockRunning) mKeyLastTimes->SetVal(Brisk::Util::CurrentSeconds());
}

void OfflineMgr::OnPause(bool pauseStatus) {
    const std::int64_t now = Brisk::Util::CurrentSeconds();
    mClockRunning = !pauseStatus;
    if (pauseStatus) {
        mKeyLastTimes->SetVal(now);
        return;
    }
    // On a very first start there is no earlier time to measure from; the next save or pause
    // writes the first stamp.
    if (mKeyLastTimes->Val() < 1) return;
    std::int64_t passed = now - mKeyLastTimes->Val();
    // Stamped before anything is credited, so a second resume without a pause does not pay the
    // same gap again: stored 1000 and now 1090 gives 90, and the next gap counts from 1090.
    mKeyLastTimes->SetVal(now);
    if (passed < 0) {
        // The device clock went back while we were away: paying a negative time would take coins.
        engine::Log::Warning("OfflineMgr clock set back by " + std::to_string(-passed) +
                             " s; no offline credit");
        passed = 0;
    }
    engine::Log::Info("passTime " + std::to_string(passed));
    OnOfflineSecondsLogic(passed);
    OnOfflineSeconds.Emit(passed);
}

void OfflineMgr::OnOfflineSecondsLogic(std::int64_t secs) {
    if (secs <= 0) return;  // nothing to credit, nothing to offer
    const std::int64_t s = std::min(secs, DataMgr::Instance()->OfflineRewardMaxSeconds);
    auto call = Brisk::Simulation::ScheduleCall(1.f);
    // Captures only the capped seconds, not this manager. Income and multiplier are read when the
    // call fires, so they are those of that moment, not of the resume.
    call->Action = [s] {
        IOfflineIncome* income = IOfflineIncome::Instance();
        if (!income) {
            engine::Log::Error("OfflineMgr has no income source; offline credit skipped");
            return;
        }
        const DataMgr* data = DataMgr::Instance();
        const double multi = static_cast<double>(data->OfflineRewardDefaultMulti);
        income->AddCoin(income->IncomeBasePerSec() * static_cast<double>(s) * multi);
        if (s > data->OfflineRewardMinSeconds) MetaSeams::OpenOfflineWindow(s);
    };
}

}  // namespace Kiln
