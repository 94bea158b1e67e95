#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"

namespace Kiln {

/// One row of the tip news table.
class RefTipNew : public RefRecord<RefTipNew> {
public:
    int Index = 0;
    std::string Title;
    std::string IconStr;
    std::string Desc;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RecordView& value, int loadLine) override;
    /// Resource path of the record's picture ("RefTextures/" + IconStr), or "" when there is none.
    std::string Icon() const;
};

}  // namespace Kiln
