/*
 * Loads layout rows, scans them for the largest level and pin count, and looks a layout up by
 * factory and level. FindByFactoryLevel does the factory wrapping; a level it can't find ends in
 * an error log and nullptr, so callers must check the result.
 */
#include "data/refs/RefLayout.h"

#include <algorithm>

#include "data/refs/FactoryLevelLookup.h"

namespace Kiln {

void RefLayout::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    LayoutID = GetInt("LayoutID");
    FactoryID = GetInt("FactoryID");
    Level = GetInt("Level");
    PrefabName = GetString("PrefabName");
    HeroMaxNum = GetInt("HeroMaxNum");
    PinMaxNum = GetInt("PinMaxNum");
    LapTime = GetFloat("LapTime");
}

// Walks the whole table on each call and returns 0 when there are no rows.
int RefLayout::MaxRefLayoutLevel() {
    int best = 0;
    for (auto& l : loadOrder)
        best = std::max(best, l->Level);
    return best;
}

int RefLayout::MaxRefLayoutPinNum() {
    int best = 0;
    for (auto& l : loadOrder)
        best = std::max(best, l->PinMaxNum);
    return best;
}

std::shared_ptr<RefLayout> RefLayout::GetByKeys(int facID, int level) {
    if (auto row = FindByFactoryLevel<RefLayout>(facID, level)) return row;
    // Computed again only for the message, so that the log names the factory whose rows were
    // searched second.
    const int realFac = RefFactory::Loop2RealFacID(facID);
    engine::Log::Error("error RefLayout key: facID " + std::to_string(facID) + " realFacID " +
                       std::to_string(realFac) + " level " + std::to_string(level));
    return nullptr;
}

}  // namespace Kiln
