/*
 * Sells shop rows for diamonds. Init groups the rows of RefShop by kind as small items that only
 * point at their row, so the rows must outlive the list. Unlock asks IsOffered, then CanUnlocked,
 * and only after both takes the price and grants the boost or the coins.
 */
#include "meta/ShopMgr.h"

#include "data/DataMgr.h"
#include "data/ViewSeams.h"
#include "data/refs/RefShop.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "framework/util/Util.h"

namespace Kiln {

bool ShopItemInfo::CanUnlocked() const {
    return mRefShop && DataMgr::Instance()->mDiamond() >= mRefShop->Param;
}

bool ShopItemInfo::IsOffered() const {
    return mRefShop && (mRefShop->ItemType != ItemType::TimeWarp || TimeWarpCoins() > 0.0);
}

double ShopItemInfo::TimeWarpCoins() const {
    return mRefShop ? FactoryMgr::Instance().IncomeBasePerSec() * mRefShop->Value : 0.0;
}

void ShopItemInfo::Unlock() const {
    // Also turns away an item without a row, which makes the mRefShop reads below valid.
    if (!IsOffered()) return;
    DataMgr* data = DataMgr::Instance();
    if (!CanUnlocked()) {
        ViewSeams::ShowTip(data->Strings.NoEnoughtDiamond);
        return;
    }
    data->AddDiamond(-mRefShop->Param);
    if (mRefShop->ItemType == ItemType::Boost) {
        data->OpenProfitBuff(mRefShop->Value);
        return;
    }
    // A base income of 50 per second and a Value of 3600 pay 180000 coins.
    const double coins = TimeWarpCoins();
    CoinMgr::Instance()->AddCoin(coins);
    ViewSeams::ShowTip("Get " + Brisk::Util::ShortStr(coins, data->mShowDecimal) + " Cash!");
}

void ShopMgr::Init() {
    // Emptied first, or a second Init would list each row twice.
    Clear();
    for (const auto& [id, row] : RefShop::cacheMap)
        mItemInfoDic[row->ItemType].push_back(ShopItemInfo{row.get()});
}

const std::vector<ShopItemInfo>& ShopMgr::GetTypeList(ItemType type) const {
    // Static because a reference to it is returned and must outlive the call.
    static const std::vector<ShopItemInfo> kNone;
    auto found = mItemInfoDic.find(type);
    return found != mItemInfoDic.end() ? found->second : kNone;
}

}  // namespace Kiln
