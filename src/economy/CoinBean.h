#pragma once

#include <memory>
#include <string>

#include "framework/keys/ScalarCfgKeys.h"
#include "framework/messages/LogicEvents.h"

namespace Kiln {

/// One coin balance with its lifetime total of positive additions, both persisted. Every change is
/// announced at once (LGCoinChange) and, for the coin displays, at most every 0.2 s (LGCoinOptChange).
/// A balance never becomes NaN: a change that would make it so is dropped.
class CoinBean {
public:
    /// Seconds between two LGCoinOptChange notices.
    static inline float CoinChangeBroastInterval = 0.2f;

    /// Creates the balance key `coinKey` and the total key `coinKey` + "_Total", both defaulting to
    /// `defaultVal`.
    CoinBean(const std::string& coinKey, double defaultVal);

    double mCoin() const { return mKeyCoin->Val(); }
    double mTotalCoin() const { return mKeyTotalCoin->Val(); }

    /// Adds `val` (negative spends); positive values also raise the total.
    void AddCoin(double val, Brisk::CoinChangeKind kind = Brisk::CoinChangeKind::Play);
    /// Sets the balance and the total to `val`; announced as a transfer (a carry-over, a reset).
    void ForceSetCoin(double val);
    /// Makes `coin` the balance key; the total key stays.
    void ReplaceCoin(std::unique_ptr<Brisk::DoubleCfgKey> coin);
    /// The throttled change notice; run every frame for the balance in use.
    void LogicUpdate();

    std::unique_ptr<Brisk::DoubleCfgKey> mKeyCoin;
    std::unique_ptr<Brisk::DoubleCfgKey> mKeyTotalCoin;
    float mCoinChangePassTime = 0.f;
    bool mHasCoinChange = false;
    Brisk::LGCoinChange mLGCoinChange;
    Brisk::LGCoinOptChange mLGCoinOptChange;

private:
    void Announce(double newVal, double oldVal, double changeVal, Brisk::CoinChangeKind kind);
};

}  // namespace Kiln
