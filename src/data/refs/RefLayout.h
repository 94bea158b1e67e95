#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"

namespace Kiln {

/// One row of the layout table.
class RefLayout : public RefRecord<RefLayout> {
public:
    int LayoutID = 0;
    int FactoryID = 0;
    int Level = 0;
    std::string PrefabName;
    int HeroMaxNum = 0;
    int PinMaxNum = 0;
    float LapTime = 0.f;

    std::string GetFirstKeyName() const override { return "LayoutID"; }
    void LoadByLine(const RecordView& value, int loadLine) override;

    /// The largest Level over the layout rows of all factories.
    static int MaxRefLayoutLevel();
    /// The largest PinMaxNum over all layout rows.
    static int MaxRefLayoutPinNum();
    /// The layout of (factory, level), wrapping factories (not levels) past the table's end.
    static std::shared_ptr<RefLayout> GetByKeys(int facID, int level);
};

}  // namespace Kiln
