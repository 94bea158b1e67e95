#include "economy/CoinBean.h"

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/keys/LoadedRange.h"
#include "framework/messages/EventManager.h"

namespace Kiln {

namespace {

/// Nothing spends more than the balance, so a saved balance below zero (or NaN, from saves written
/// before NaN was kept out) was not played; it restarts from zero. Infinity stays.
void ClampBalance(Brisk::DoubleCfgKey& key) {
    Brisk::ClampLoaded(key, 0.0, std::numeric_limits<double>::infinity());
}

}  // namespace

CoinBean::CoinBean(const std::string& coinKey, double defaultVal)
    : mKeyCoin(std::make_unique<Brisk::DoubleCfgKey>(coinKey, defaultVal)),
      mKeyTotalCoin(std::make_unique<Brisk::DoubleCfgKey>(coinKey + "_Total", defaultVal)) {
    ClampBalance(*mKeyCoin);
    ClampBalance(*mKeyTotalCoin);
}

void CoinBean::AddCoin(double val, Brisk::CoinChangeKind kind) {
    const double old = mCoin();
    // Infinity may stay infinity, but inf - inf (or a NaN amount) must not reach the save.
    if (std::isnan(old + val)) {
        engine::Log::Warning("CoinBean AddCoin dropped an amount that is not a number");
        return;
    }
    mKeyCoin->SetVal(old + val);
    if (val > 0) mKeyTotalCoin->SetVal(mTotalCoin() + val);
    mHasCoinChange = true;
    Announce(old + val, old, val, kind);
}

void CoinBean::ForceSetCoin(double val) {
    if (std::isnan(val)) {
        engine::Log::Warning("CoinBean ForceSetCoin dropped a value that is not a number");
        return;
    }
    const double old = mCoin();
    mKeyCoin->SetVal(val);
    mKeyTotalCoin->SetVal(val);
    mHasCoinChange = true;
    Announce(val, old, val - old, Brisk::CoinChangeKind::Transfer);
}

void CoinBean::ReplaceCoin(std::unique_ptr<Brisk::DoubleCfgKey> coin) {
    if (!coin) return;
    mKeyCoin = std::move(coin);
    ClampBalance(*mKeyCoin);
}

void CoinBean::LogicUpdate() {
    mCoinChangePassTime += engine::Time::DeltaTime();
    if (mCoinChangePassTime <= CoinChangeBroastInterval) return;
    if (mHasCoinChange) Brisk::EventManager::Broadcast(mLGCoinOptChange);
    mCoinChangePassTime = 0.f;
    mHasCoinChange = false;
}

void CoinBean::Announce(double newVal, double oldVal, double changeVal, Brisk::CoinChangeKind kind) {
    mLGCoinChange.mNewVal = newVal;
    mLGCoinChange.mOldVal = oldVal;
    mLGCoinChange.mChangeVal = changeVal;
    mLGCoinChange.mKind = kind;
    Brisk::EventManager::Broadcast(mLGCoinChange);
}

}  // namespace Kiln
