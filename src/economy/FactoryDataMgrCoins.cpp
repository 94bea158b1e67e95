#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "engine/core/Time.h"

namespace Kiln {

namespace {
/// A balance below this gets this much on every set-up, so a new world can always start.
constexpr double kTopUpCoin = 100.0;
/// Seconds between two payments of background income.
constexpr float kBackgroundIncomeInterval = 1.f;
}  // namespace

void FactoryDataMgr::LogicUpdate() {
    timer += engine::Time::DeltaTime();
    if (timer < kBackgroundIncomeInterval) return;
    // The remainder is dropped: a long frame pays one second, not several.
    timer = 0.f;
    const int current = CurFacID();
    for (const auto& [id, factory] : mFactoryDic)
        if (id != current && factory->IsUnlock()) CoinMgr::Instance()->AddCoin(factory->IncomePerSec());
}

void FactoryDataMgr::ApplyCoinTopUp() {
    if (CoinMgr::Instance()->mCoin() < kTopUpCoin)
        CoinMgr::Instance()->AddCoin(kTopUpCoin, Brisk::CoinChangeKind::Transfer);
}

void FactoryDataMgr::ApplyCoinCarryOver() {
    // Only a move carries. The first set-up after start comes from no factory (a restart must not
    // hand the current factory a neighbour's stale balance), and a set-up of the same factory
    // after an unlock in place must keep what the unlock charged.
    if (!mIsCarryPending) return;
    mIsCarryPending = false;
    FactoryInfo* current = CurFactoryInfo();
    FactoryInfo* from = mIsNext ? LastFactoryInfo() : NextFactoryInfo();
    FactoryInfo* beyond = mIsNext ? NextFactoryInfo() : LastFactoryInfo();
    if (!current || !from) return;
    const double carried = from->mCoinBean->mCoin();
    current->mCoinBean->ForceSetCoin(carried);
    if (beyond) beyond->mCoinBean->ForceSetCoin(carried);
}

}  // namespace Kiln
