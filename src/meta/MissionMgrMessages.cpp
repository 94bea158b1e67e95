/*
 * Turns game messages into mission progress in two ways. Types with the C_ prefix count inside
 * their slot, so only events that arrive while the slot holds the type matter. Types with the T_
 * prefix have a lifetime counter that moves even when no slot shows them; the handler updates the
 * counter first and then has UpdateDataByGlobal copy it into the slot.
 */
#include "engine/core/Log.h"
#include "meta/MissionMgr.h"

namespace Kiln {

void MissionMgr::Advance(MissionType type, double val) {
    // With no slot of this type the progress is dropped, not kept for a later mission.
    if (MissionInfo* slot = MissionInfoByType(type)) slot->IncData(val);
}

void MissionMgr::OnCoinChange(const Brisk::LGCoinChange& evt) {
    // Coins moved between balances (carry-overs, the top-up, our own rewards) were neither earned
    // nor paid: counting them would let a player farm the missions by switching factories.
    if (evt.mKind == Brisk::CoinChangeKind::Transfer) return;
    if (evt.mChangeVal > 0) {
        Advance(MissionType::C_Earn, evt.mChangeVal);
        mKeyTotalEarn->IncData(evt.mChangeVal);
        UpdateDataByGlobal(MissionInfoByType(MissionType::T_Earn));
        return;
    }
    // Spending arrives as a negative change, so -250 adds 250 to both spend totals.
    Advance(MissionType::C_Spend, -evt.mChangeVal);
    mKeyTotalSpend->IncData(-evt.mChangeVal);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_Spend));
}

void MissionMgr::OnKillEnemy(const Brisk::LGEventKillEnemy& evt) {
    Advance(MissionType::C_KillEnemyCount, evt.mNum);
}

void MissionMgr::OnKillBoss(const Brisk::LGEventKillBoss&) {
    Advance(MissionType::C_KillBossCount, 1.0);
}

void MissionMgr::OnPlayTimeChange(double newVal, double oldVal) {
    // Play time comes in seconds while the mission counts minutes: a step of 90 seconds adds 1.5.
    Advance(MissionType::C_PlayTime, (newVal - oldVal) / 60.0);
}

void MissionMgr::OnFactoryUnlock(const Brisk::LGEventFactoryUnlock& evt) {
    // This counter holds the latest id, not a count, so it is set and not increased.
    mKeyReachFac->SetData(evt.mFactoryID);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_ReachFactory));
}

void MissionMgr::OnFloorUnlock(const Brisk::LGEventFloorUnlock& evt) {
    mKeyReachFloor->SetData(evt.mFloorID);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_ReachFloor));
    Advance(MissionType::C_WinFloor, 1.0);
}

void MissionMgr::OnSummonHero(const Brisk::LGEventAddHero&) {
    mKeySummonHeroTimes->IncData(1);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_SummonHeroTimes));
}

void MissionMgr::OnMergeHero(const Brisk::LGEventMergeHero&) {
    engine::Log::Info("MissionMgrOnMergeHero");
    Advance(MissionType::C_MergeHeroTimes, 1.0);
    mKeyMergeHeroTimes->IncData(1);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_MergeHeroTimes));
}

void MissionMgr::OnUpgradeAttr(const Brisk::LGEventUpgradeAttr&) {
    mKeyUpgradeAttrTimes->IncData(1);
    UpdateDataByGlobal(MissionInfoByType(MissionType::T_UpgradeAttrTimes));
}

void MissionMgr::OnFinishAdClickCount(const Brisk::LGRVRewardUser&) {
    MissionInfo* slot = MissionInfoByType(MissionType::C_AdClickCount);
    // Advance is not used here because the slot can refuse a click: nothing is added while
    // mIsLimitedIn(1.f) holds.
    if (slot && !slot->mIsLimitedIn(1.f)) slot->IncData(1.0);
}

void MissionMgr::OnFinishAdClickMulti(const Brisk::UIEventRewardMulti&) {
    Advance(MissionType::C_AdClickMulti, 1.0);
}

}  // namespace Kiln
