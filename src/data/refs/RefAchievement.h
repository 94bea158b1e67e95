/*
 * Declares the achievement record, whose fields start at zero or empty and are overwritten by
 * LoadByLine from the columns of the same names.
 */
#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"

namespace Kiln {

/// One row of the achievement table.
class RefAchievement : public RefRecord<RefAchievement> {
public:
    int Index = 0;
    int FactoryID = 0;
    std::string Desc;
    int FloorNum = 0;
    int Condition = 0;
    float Profit = 0.f;
    float Difficulty = 0.f;

    // Must name the column that LoadByLine reads into Index.
    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RecordView& value, int loadLine) override;
};

}  // namespace Kiln
