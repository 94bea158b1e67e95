/*
 * Joins an upgrade's table row with its stored level to answer what it costs, what it gives and
 * whether it can be bought. A purchase runs from the checks through payment and the raised level
 * to the upgrade manager, which spreads the change. The row's type picks the currency, and price,
 * balance and payment must agree on it.
 */
#include "economy/UpgradeInfo.h"

#include <cmath>

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/UpgradeCost.h"
#include "economy/UpgradeMgr.h"
#include "engine/io/TextFormat.h"

namespace Kiln {

namespace {
// Rounding hides single-precision noise: 0.15f times 100 is slightly above 15 and would otherwise
// print its extra digits.
std::string PercentText(float value) {
    return engine::text::DoubleToString(std::round(static_cast<double>(value) * 100.0)) + "%";
}
int CurrentFactory() {
    return FactoryMgr::Instance().CurFacID();
}
}  // namespace

// The key name reads the member, since `record` has been moved from; this relies on refUpgrade
// being declared before mLevel.
UpgradeInfo::UpgradeInfo(std::shared_ptr<RefUpgrade> record)
    : refUpgrade(std::move(record)),
      mLevel(std::make_unique<Brisk::IntCfgKey>("UpgradeLv_" + std::to_string(refUpgrade->Index), 0)) {}

float UpgradeInfo::GetLvProgress() const {
    if (refUpgrade->Max <= 0) return 0.f;
    return static_cast<float>(Level()) / static_cast<float>(refUpgrade->Max);
}

bool UpgradeInfo::IsUnLock() const {
    return refUpgrade->FactoryID == 0 || refUpgrade->FactoryID == CurrentFactory();
}

double UpgradeInfo::GetCost() const {
    const RefUpgrade& r = *refUpgrade;
    switch (r.UpgradeType) {
        case UpgradeType::Epic:
            return EpicUpgradeCost(r.GrindRate, Level(), r.BaseCost);
        case UpgradeType::Common: {
            const int facID = CurrentFactory();
            // The discount is summed from item levels only and asks for no price, so this cannot
            // loop back into GetCost.
            const double discount = UpgradeMgr::Instance()->GetProfit(ProfitType::ResearchCost, facID);
            return CommonUpgradeCost(r.GrindRate, Level(), r.BaseCost, facID, discount);
        }
    }
    return 0.0;
}

bool UpgradeInfo::CanUpgrade() const {
    if (IsMax() || !IsUnLock()) return false;
    const double cost = GetCost();
    // An infinite price is refused on its own, whatever the balance holds.
    return std::isfinite(cost) && cost <= Balance();
}

int UpgradeInfo::CanFreeUpgradeCount() const {
    return IsUnLock() && !IsMax() && !CanUpgrade() ? 1 : 0;
}

float UpgradeInfo::GetProfit(int lv) const {
    return refUpgrade->Profit * static_cast<float>(lv == 0 ? Level() : lv);
}

std::string UpgradeInfo::GetProfitStr(int lv) const {
    const float profit = GetProfit(lv);
    switch (refUpgrade->ProfitType) {
        case ProfitType::AutoCollectTime:
        case ProfitType::BoostTime:
            return "+" + engine::text::FloatToString(profit) + " min";
        case ProfitType::ResearchCost:
            return "-" + PercentText(profit);
        default:
            return "+" + PercentText(profit);
    }
}

// A free upgrade skips the unlock and balance checks, but not the Max check. The price must be
// taken before the level rises, and the level stored before the manager is told, because it sums
// profits from the stored levels.
bool UpgradeInfo::Upgrade(bool isFree) {
    if (IsMax()) return false;
    if (!isFree) {
        if (!CanUpgrade()) return false;
        Pay(GetCost());
    }
    mLevel->SetVal(Level() + 1);
    UpgradeMgr::Instance()->OnItemLevelChange();
    return true;
}

double UpgradeInfo::Balance() const {
    if (refUpgrade->UpgradeType == UpgradeType::Epic) return DataMgr::Instance()->mDiamond();
    return CoinMgr::Instance()->mCoin();
}

void UpgradeInfo::Pay(double cost) {
    if (refUpgrade->UpgradeType == UpgradeType::Epic)
        DataMgr::Instance()->AddDiamond(-cost);
    else
        CoinMgr::Instance()->AddCoin(-cost);
}

}  // namespace Kiln
