#pragma once

#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/OfflineIncome.h"

namespace Kiln {

/// The offline credit's view of the running economy: the current factory's base income, paid
/// into the current factory's balance.
class EconomyOfflineIncome : public IOfflineIncome {
public:
    double IncomeBasePerSec() override { return FactoryMgr::Instance().IncomeBasePerSec(); }
    void AddCoin(double coin) override { CoinMgr::Instance()->AddCoin(coin); }
};

}  // namespace Kiln
