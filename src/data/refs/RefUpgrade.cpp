/*
 * Loads one upgrade row, with its cost, profit and limit values and two enum columns, and resolves
 * its icon name to a resource path on request.
 */
#include "data/refs/RefUpgrade.h"
#include "data/refs/RefIcon.h"
namespace Kiln {

void RefUpgrade::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    Index = GetInt("Index");
    FactoryID = GetInt("FactoryID");
    UpgradeType = GetEnum<Kiln::UpgradeType>("UpgradeType");
    Name = GetString("Name");
    IconStr = GetString("IconStr");
    Desc = GetString("Desc");
    BaseCost = GetInt("BaseCost");
    Profit = GetFloat("Profit");
    ProfitType = GetEnum<Kiln::ProfitType>("ProfitType");
    Max = GetInt("Max");
    GrindRate = GetFloat("GrindRate");
}

// The existence check runs on each call, and a missing picture gives an empty string without a log
// entry.
std::string RefUpgrade::Icon() const {
    return RefIconPath(IconStr);
}

}  // namespace Kiln
