#include "economy/CoinBean.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/messages/EventManager.h"

namespace Kiln {

namespace {

/// Saves written before NaN was kept out may still hold one; such a balance restarts from the default.
void RepairNaN(Brisk::DoubleCfgKey& key, double defaultVal) {
    if (!std::isnan(key.Val())) return;
    engine::Log::Warning("CoinBean " + key.Key() + " was not a number; reset to the default");
    key.SetVal(defaultVal);
}

}  // namespace

CoinBean::CoinBean(const std::string& coinKey, double defaultVal)
    : mKeyCoin(std::make_unique<Brisk::DoubleCfgKey>(coinKey, defaultVal)),
      mKeyTotalCoin(std::make_unique<Brisk::DoubleCfgKey>(coinKey + "_Total", defaultVal)) {
    RepairNaN(*mKeyCoin, defaultVal);
    RepairNaN(*mKeyTotalCoin, defaultVal);
}

void CoinBean::AddCoin(double val) {
    const double old = mCoin();
    // Infinity may stay infinity, but inf - inf (or a NaN amount) must not reach the save.
    if (std::isnan(old + val)) {
        engine::Log::Warning("CoinBean AddCoin dropped an amount that is not a number");
        return;
    }
    mKeyCoin->SetVal(old + val);
    if (val > 0) mKeyTotalCoin->SetVal(mTotalCoin() + val);
    mHasCoinChange = true;
    Announce(old + val, old, val);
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
    Announce(val, old, val - old);
}

void CoinBean::ReplaceCoin(std::unique_ptr<Brisk::DoubleCfgKey> coin) {
    if (!coin) return;
    mKeyCoin = std::move(coin);
    RepairNaN(*mKeyCoin, 0.0);
}

void CoinBean::LogicUpdate() {
    mCoinChangePassTime += engine::Time::DeltaTime();
    if (mCoinChangePassTime <= CoinChangeBroastInterval) return;
    if (mHasCoinChange) Brisk::EventManager::Broadcast(mLGCoinOptChange);
    mCoinChangePassTime = 0.f;
    mHasCoinChange = false;
}

void CoinBean::Announce(double newVal, double oldVal, double changeVal) {
    mLGCoinChange.mNewVal = newVal;
    mLGCoinChange.mOldVal = oldVal;
    mLGCoinChange.mChangeVal = changeVal;
    Brisk::EventManager::Broadcast(mLGCoinChange);
}

}  // namespace Kiln
