#include "world/GameViewMgr.h"

#include "data/DataMgr.h"
#include "economy/FactoryDataMgr.h"
#include "framework/messages/Send.h"

namespace Kiln {

void GameViewMgr::Init() {
    if (mInited) return;
    mInited = true;
    mStatusToken = DataMgr::Instance()->ActGameStatusChange.Connect(
        [this](const GameStatusData& d) { OnStatusChange(d); });
    Brisk::Send::RegisterMsg(Brisk::SendType::FactoryChange, this, &GameViewMgr::OnFactoryChange);
}

void GameViewMgr::OnDestroy() {
    if (!mInited) return;
    if (DataMgr::HasInstance()) DataMgr::Instance()->ActGameStatusChange.Disconnect(mStatusToken);
    Brisk::Send::UnregisterMsg(Brisk::SendType::FactoryChange, this, &GameViewMgr::OnFactoryChange);
}

void GameViewMgr::OnStatusChange(const GameStatusData& data) {
    if (data.NewSubStatus != GameSubStatus::Ready || mShowing) return;
    mShowing = true;
    SetData();
}

void GameViewMgr::OnFactoryChange(const Brisk::BroadcastArgs&) {
    if (mShowing) SetData();
}

void GameViewMgr::SetData() {
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    if (!registry) return;
    registry->ApplyCoinTopUp();
    registry->ApplyCoinCarryOver();
    ++mSetUpCount;
}

}  // namespace Kiln
