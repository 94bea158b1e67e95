/*
 * Fills one shop record from a table line, converting ItemType to its enum and reading the rest as
 * integers or text.
 */
#include "data/refs/RefShop.h"

namespace Kiln {

void RefShop::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    ItemId = GetInt("ItemId");
    ItemType = GetEnum<Kiln::ItemType>("ItemType");
    Param = GetInt("Param");
    Value = GetInt("Value");
    Desc = GetString("Desc");
}

}  // namespace Kiln
