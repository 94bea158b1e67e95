#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"

namespace Kiln {

/// One row of the tip gift table.
class RefTipGift : public RefRecord<RefTipGift> {
public:
    int Index = 0;
    Kiln::TipGiftType TipGiftType{};
    std::string IconStr;
    std::string Desc;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RecordView& value, int loadLine) override;
    /// Resource path of the record's picture ("RefTextures/" + IconStr), or "" when there is none.
    std::string Icon() const;
};

}  // namespace Kiln
