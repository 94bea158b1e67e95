#include "economy/CoinMgr.h"

#include "engine/core/Log.h"

namespace Kiln {

void CoinMgr::Init() {
    mGlobalCoinBean = std::make_unique<CoinBean>("Global_Coin", 0.0);
}

void CoinMgr::EnableFacCoin(ICoin* coin) {
    mICoin = coin;
    mEnableFacCoin = true;
}

CoinBean* CoinMgr::mCoinBean() {
    if (!mEnableFacCoin) return mGlobalCoinBean.get();
    CoinBean* bean = mICoin ? mICoin->mCoinBean() : nullptr;
    if (bean) return bean;
    // Only an empty factory table gets here; coins then stay on the global balance.
    engine::Log::Error("CoinMgr has no factory balance; using the global balance");
    return mGlobalCoinBean.get();
}

void CoinMgr::ReplaceGlobalCoin(std::unique_ptr<Brisk::DoubleCfgKey> coinCfg) {
    mGlobalCoinBean->ReplaceCoin(std::move(coinCfg));
}

}  // namespace Kiln
