/*
 * Owns the mission slots and takes them from filling through completion to the next mission. Init
 * prepares the counters and listeners and schedules InitMissionData, so the slot list stays empty
 * until that call runs. CompleteMission checks a slot, then OnCompleteMission marks its table row,
 * pays, empties the slot and refills it. RefreshMissionTip follows the changes and reports when
 * the number of completable slots differs. The destructor undoes the scheduled call and the
 * subscriptions, as both lead back to this object.
 */
#include "meta/MissionMgr.h"

#include <algorithm>

#include "data/DataMgr.h"
#include "data/refs/RefMission.h"
#include "economy/CoinMgr.h"
#include "engine/core/Log.h"
#include "framework/messages/Send.h"

namespace Kiln {

void MissionMgr::Init() {
    mKeyTotalEarn = std::make_unique<DoubleMT>("MissionMgr_TotalEarn", 0.0);
    mKeyTotalSpend = std::make_unique<DoubleMT>("MissionMgr_TotalSpend", 0.0);
    mKeyReachFac = std::make_unique<IntMT>("MissionMgr_ReachFac", 0);
    mKeyReachFloor = std::make_unique<IntMT>("MissionMgr_ReachFloor", 0);
    mKeySummonHeroTimes = std::make_unique<IntMT>("MissionMgr_SummonHeroTimes", 0);
    mKeyMergeHeroTimes = std::make_unique<IntMT>("MissionMgr_MergeHeroTimes", 0);
    mKeyUpgradeAttrTimes = std::make_unique<IntMT>("MissionMgr_UpgradeTimes", 0);
    // The play-time connection is made only if the data manager and its key exist by now;
    // Subscribe does not try again later.
    Subscribe();
    mDefaultRewardType = DefaultRewardType;
    mMaxMissionCount = DefaultMaxMissionCount;
    mRandomTypeList = mDynamicMissionTypeList();
    // The slots read the income, which exists only once the factories are set up after us.
    mInitCall = Brisk::Simulation::ScheduleCall(0.f);
    mInitCall->Action = [this] { InitMissionData(); };
}

MissionMgr::~MissionMgr() {
    // A pending first fill must not reach a manager that is gone.
    if (mInitCall && !mInitCall->IsTriggered) mInitCall->Cancel();
    Unsubscribe();
}

// Each listener added here needs its RemoveListener in Unsubscribe, or an event would reach a
// destroyed manager.
void MissionMgr::Subscribe() {
    using Brisk::EventManager;
    EventManager::AddListener(this, &MissionMgr::OnCoinChange);
    EventManager::AddListener(this, &MissionMgr::OnKillEnemy);
    EventManager::AddListener(this, &MissionMgr::OnKillBoss);
    EventManager::AddListener(this, &MissionMgr::OnFactoryUnlock);
    EventManager::AddListener(this, &MissionMgr::OnFloorUnlock);
    EventManager::AddListener(this, &MissionMgr::OnSummonHero);
    EventManager::AddListener(this, &MissionMgr::OnMergeHero);
    EventManager::AddListener(this, &MissionMgr::OnUpgradeAttr);
    EventManager::AddListener(this, &MissionMgr::OnFinishAdClickCount);
    EventManager::AddListener(this, &MissionMgr::OnFinishAdClickMulti);
    if (DataMgr::HasInstance() && DataMgr::Instance()->mKeyPlaySeconds) {
        // Play time comes from the key's own change signal rather than an event. The signal's
        // address is kept with the token so that Unsubscribe can tell whether it is still the same
        // one.
        mPlaySecondsSignal = &DataMgr::Instance()->mKeyPlaySeconds->OnChange;
        mPlaySecondsToken = mPlaySecondsSignal->Connect(
            [this](double newVal, double oldVal) { OnPlayTimeChange(newVal, oldVal); });
    }
}

void MissionMgr::Unsubscribe() {
    using Brisk::EventManager;
    EventManager::RemoveListener(this, &MissionMgr::OnCoinChange);
    EventManager::RemoveListener(this, &MissionMgr::OnKillEnemy);
    EventManager::RemoveListener(this, &MissionMgr::OnKillBoss);
    EventManager::RemoveListener(this, &MissionMgr::OnFactoryUnlock);
    EventManager::RemoveListener(this, &MissionMgr::OnFloorUnlock);
    EventManager::RemoveListener(this, &MissionMgr::OnSummonHero);
    EventManager::RemoveListener(this, &MissionMgr::OnMergeHero);
    EventManager::RemoveListener(this, &MissionMgr::OnUpgradeAttr);
    EventManager::RemoveListener(this, &MissionMgr::OnFinishAdClickCount);
    EventManager::RemoveListener(this, &MissionMgr::OnFinishAdClickMulti);
    // The data manager may have gone first (tests reset it); then its key took the signal along.
    const bool keyAlive = DataMgr::HasInstance() && DataMgr::Instance()->mKeyPlaySeconds &&
                          &DataMgr::Instance()->mKeyPlaySeconds->OnChange == mPlaySecondsSignal;
    // The stored pointer may dangle, so it is only compared by address until a live key proves to
    // own it. A data manager created anew with its key elsewhere fails the comparison, and nothing
    // is disconnected.
    if (mPlaySecondsSignal && keyAlive) mPlaySecondsSignal->Disconnect(mPlaySecondsToken);
    mPlaySecondsSignal = nullptr;
}

std::vector<MissionType> MissionMgr::mDynamicMissionTypeList() {
    std::vector<MissionType> list;
    // The enum order decides: members numbered above DynamicMission join the random pool, so a
    // type added there becomes a dynamic one without a change here. The marker itself stays out.
    for (const auto& entry : engine::EnumNames<MissionType>::kEntries)
        if (static_cast<int>(entry.value) > static_cast<int>(MissionType::DynamicMission))
            list.push_back(entry.value);
    return list;
}

// One entry for each slot in slot order, so an empty slot appears as Null and a type held twice
// appears twice.
std::vector<MissionType> MissionMgr::mCurMissionTypes() const {
    std::vector<MissionType> types;
    for (const auto& slot : mCurMissionList)
        types.push_back(slot->MissionType());
    return types;
}

void MissionMgr::InitMissionData() {
    // Rebuilding destroys the old rows and slots, so pointers from GetMissionData or
    // MissionInfoByType do not survive this call.
    mMissionDataList.clear();
    for (const auto& row : RefMission::loadOrder)
        if (row->IsActive != 0) mMissionDataList.push_back(std::make_unique<MissionData>(row));
    mCurMissionList.clear();
    for (int i = 0; i < mMaxMissionCount; ++i) {
        auto info = std::make_unique<MissionInfo>(i);
        // A slot whose stored type is not Null keeps its mission and progress from the last run.
        // While slot i is being filled, mCurMissionList holds only the slots before it.
        if (info->MissionType() == MissionType::Null) FillMissionInfo(*info);
        mCurMissionList.push_back(std::move(info));
    }
    // The fills above announced partial lists; a window already open must see every slot.
    Brisk::Send::SendMsg(Brisk::SendType::MissionValueChange);
    RefreshMissionTip();
}

void MissionMgr::RefreshMissionTip() {
    const int count = static_cast<int>(std::count_if(mCurMissionList.begin(), mCurMissionList.end(),
                                                     [](const auto& slot) { return slot->CanComplete(); }));
    // The message goes out only when the number changes. If one slot becomes completable while
    // another stops being so, the count is the same and nothing is sent.
    if (count == CompleteCount) return;
    CompleteCount = count;
    Brisk::Send::SendMsg(Brisk::SendType::MissionTip);
}

// The first slot in list order wins when several hold the type; null when none does. The list
// keeps ownership.
MissionInfo* MissionMgr::MissionInfoByType(MissionType type) const {
    for (const auto& slot : mCurMissionList)
        if (slot->MissionType() == type) return slot.get();
    return nullptr;
}

// Searches active rows only, so an id whose row was inactive at InitMissionData gives null, as
// does an id that is not in the table.
MissionData* MissionMgr::GetMissionData(int missionID) const {
    for (const auto& data : mMissionDataList)
        if (data->refMission->MissionId == missionID) return data.get();
    return nullptr;
}

// The checked way in: a bad index or an unfinished mission is ignored. OnCompleteMission repeats
// the range check but not the progress check, so a direct call completes the slot whatever its
// progress.
void MissionMgr::CompleteMission(int index) {
    if (index < 0 || index >= static_cast<int>(mCurMissionList.size())) return;
    if (mCurMissionList[index]->CanComplete()) OnCompleteMission(index);
}

void MissionMgr::OnCompleteMission(int index) {
    engine::Log::Info("OnCompleteMission " + std::to_string(index));
    if (index < 0 || index >= static_cast<int>(mCurMissionList.size())) return;
    MissionInfo& slot = *mCurMissionList[index];
    // A generated mission finds no row under its id 0 unless the table uses that id, and goes
    // straight to its pay. A table row is stored as Complete before the refill below, which
    // therefore meets it in its final state.
    if (MissionData* data = GetMissionData(slot.mMissionID->Val())) data->Complete();
    PayReward(slot);
    // Sent before Reset, so a receiver can still read the finished mission's type from the slot at
    // this index.
    Brisk::Send::SendMsg(Brisk::SendType::MissionComplete, {index});
    slot.Reset();
    // Goes over all slots, not just the finished one, so a slot that an earlier fill left empty
    // gets another chance.
    for (const auto& each : mCurMissionList)
        if (each->MissionType() == MissionType::Null) FillMissionInfo(*each);
    // Counted after the refill: with two completable slots, paying one and refilling it with an
    // unfinished mission takes the count from 2 to 1 and sends the tip.
    RefreshMissionTip();
}

void MissionMgr::PayReward(const MissionInfo& slot) {
    // Read from the slot rather than the table row, so table and generated missions are paid the
    // same way, with the amount fixed when the mission was given.
    const double reward = slot.mReward->Val();
    switch (slot.mRewardType->Val()) {
        case RewardType::Diamond:
            DataMgr::Instance()->AddDiamond(reward);
            break;
        case RewardType::Coin:
            // The mission's own pay is not an earning: it must not count towards the next one.
            if (CoinMgr::HasInstance()) CoinMgr::Instance()->AddCoin(reward, Brisk::CoinChangeKind::Transfer);
            break;
        case RewardType::Item:
            break;
    }
}

}  // namespace Kiln
