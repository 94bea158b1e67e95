#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"

namespace Kiln {

/// One row of the tip guide table.
class RefTipGuide : public RefRecord<RefTipGuide> {
public:
    int Index = 0;
    Kiln::TipGuideType TipGuideType{};
    std::string IconStr;
    std::string Desc;
    float Time = 0.f;
    std::string TitleIconStr;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RecordView& value, int loadLine) override;
    /// Resource path of the record's picture ("RefTextures/" + IconStr), or "" when there is none.
    std::string Icon() const;
    std::string TitleIcon() const;
};

}  // namespace Kiln
