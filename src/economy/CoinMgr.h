#pragma once

#include <memory>

#include "economy/CoinBean.h"
#include "economy/EconomyInterfaces.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

/// Reads, adds and spends coins. It starts on the global balance; once the factories exist the
/// launch switches it to the current factory's balance for good.
class CoinMgr : public Brisk::LogicSingleton<CoinMgr> {
public:
    void Init() override;

    /// From now on every coin operation acts on `coin`'s balance.
    void EnableFacCoin(ICoin* coin);

    /// The balance in use.
    CoinBean* mCoinBean();
    double mCoin() { return mCoinBean()->mCoin(); }
    void AddCoin(double val, Brisk::CoinChangeKind kind = Brisk::CoinChangeKind::Play) {
        mCoinBean()->AddCoin(val, kind);
    }
    /// The balance in use announces its changes; called every frame.
    void LogicUpdate() { mCoinBean()->LogicUpdate(); }

    void ReplaceGlobalCoin(std::unique_ptr<Brisk::DoubleCfgKey> coinCfg);

    std::unique_ptr<CoinBean> mGlobalCoinBean;
    ICoin* mICoin = nullptr;
    bool mEnableFacCoin = false;
};

}  // namespace Kiln
