#pragma once

namespace Kiln {

/// What the offline credit and the offline window need from the coin economy: the current
/// factory's base income and a way to pay into the current balance. The launch points the
/// instance at the factory and coin managers (FactoryMgr.IncomeBasePerSec, CoinMgr.AddCoin);
/// tests point it at a stand-in. Not owned.
class IOfflineIncome {
public:
    virtual ~IOfflineIncome() = default;
    /// Coins per second of the current factory at speed 1, without boosts.
    virtual double IncomeBasePerSec() = 0;
    virtual void AddCoin(double coin) = 0;

    /// Null until the economy is set up.
    static IOfflineIncome* Instance() { return sInstance; }
    static void SetInstance(IOfflineIncome* income) { sInstance = income; }

private:
    static inline IOfflineIncome* sInstance = nullptr;
};

}  // namespace Kiln
