/*
 * Declares the shop record, keyed by ItemId and filled by LoadByLine from the columns named like
 * its fields.
 */
#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"

namespace Kiln {

/// One row of the shop table.
class RefShop : public RefRecord<RefShop> {
public:
    int ItemId = 0;
    // Qualified because the member name hides the enum of the same name inside the class.
    Kiln::ItemType ItemType{};
    int Param = 0;
    int Value = 0;
    std::string Desc;

    std::string GetFirstKeyName() const override { return "ItemId"; }
    void LoadByLine(const RecordView& value, int loadLine) override;
};

}  // namespace Kiln
