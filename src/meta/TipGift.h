#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "data/RefEnums.h"
#include "framework/timing/CountDown.h"
#include "meta/TipInfo.h"

namespace Kiln {

class RefTipGift;
class TipGift;

/// A gift tip: free cash, or a gold product to sell.
class TipGiftInfo : public TipInfo {
public:
    TipGift* tipGift = nullptr;
    const RefTipGift* refTipGift = nullptr;

    void Use() override {}
    void Recycle() override;
    const engine::TextureImage* TipSprite() const override;
    TipGiftType GiftType() const;
    /// Base income per second times 60 to 90 seconds; a cash gift pays a tenth of that.
    double GetRewardCount() const;
};

/// Offers cash gifts (every 120 s, after the first with even odds) and gold products (every
/// 180 s, sooner with the gold-product research); at most two out at a time.
class TipGift {
public:
    static constexpr int maxShowCount = 2;
    static constexpr float baseGiftTime = 120.f;
    static constexpr float baseGoldTime = 180.f;

    std::vector<std::unique_ptr<TipGiftInfo>> tips;
    std::unique_ptr<Brisk::CountDown> mGiftCountDown;
    std::unique_ptr<Brisk::CountDown> mGoldCountDown;
    bool firstGift = true;
    int curShowCount = 0;
    /// Uniform in [0, 1]; the game's random stream unless a test scripts it.
    std::function<float()> mRandom01;
    /// Profit of the gold-product research of the current factory; installed by the upgrades.
    static inline std::function<double()> sGoldProfit;

    void Init();
    void Clear() {}
    void LogicUpdate();
    void ChangeShowCount(int count);
    void RandomGift();
    void RandomGold();
    /// First tip of that gift type in table order, out or not.
    TipGiftInfo* GetGiftTip(TipGiftType type) const;

private:
    /// First tip of that type that is not out: one tip object is never offered twice at once.
    TipGiftInfo* FreeGiftTip(TipGiftType type) const;
    void Offer(TipGiftInfo* tip);
    static double GoldProfit();
};

}  // namespace Kiln
