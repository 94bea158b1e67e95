/*
 * Declares the spin record, which pairs a reward type and value with an integer probability, all
 * filled by LoadByLine.
 */
#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"
#include "framework/keys/RewardType.h"

namespace Kiln {

/// One row of the spin table.
class RefSpin : public RefRecord<RefSpin> {
public:
    int Index = 0;
    // Value-initialised, so it holds the enum's zero value until a line is loaded.
    Kiln::RewardType RewardType{};
    int Value = 0;
    int Probability = 0;

    std::string GetFirstKeyName() const override { return "Index"; }
    void LoadByLine(const RecordView& value, int loadLine) override;
};

}  // namespace Kiln
