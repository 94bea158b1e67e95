/*
 * Fills one spin record from a table line, with the reward type converted to its enum.
 */
#include "data/refs/RefSpin.h"

namespace Kiln {

void RefSpin::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    Index = GetInt("Index");
    RewardType = GetEnum<Kiln::RewardType>("RewardType");
    Value = GetInt("Value");
    Probability = GetInt("Probability");
}

}  // namespace Kiln
