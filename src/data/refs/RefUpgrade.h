#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"

namespace Kiln {

/// One row of the upgrade table.
class RefUpgrade : public RefRecord<RefUpgrade> {
public:
    int Index = 0;
    int FactoryID = 0;
    Kiln::UpgradeType UpgradeType{};
    std::string Name;
    std::string IconStr;
    std::string Desc;
    int BaseCost = 0;
    float Profit = 0.f;
    Kiln::ProfitType ProfitType{};
    int Max = 0;
    float GrindRate = 0.f;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RecordView& value, int loadLine) override;
    /// Resource path of the record's picture ("RefTextures/" + IconStr), or "" when there is none.
    std::string Icon() const;
};

}  // namespace Kiln
