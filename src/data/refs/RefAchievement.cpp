/*
 * Fills one achievement record from a table line, reading each column by the name of its field.
 */
#include "data/refs/RefAchievement.h"

namespace Kiln {

void RefAchievement::LoadByLine(const RecordView& value, int loadLine) {
    // The getters below take only a column name, so the base class must receive the line first.
    RefBase::LoadByLine(value, loadLine);
    Index = GetInt("Index");
    FactoryID = GetInt("FactoryID");
    Desc = GetString("Desc");
    FloorNum = GetInt("FloorNum");
    Condition = GetInt("Condition");
    Profit = GetFloat("Profit");
    Difficulty = GetFloat("Difficulty");
}

}  // namespace Kiln
