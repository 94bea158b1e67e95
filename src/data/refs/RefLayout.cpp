#include "data/refs/RefLayout.h"

#include <algorithm>

#include "data/refs/RefFactory.h"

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
    for (auto& l : loadOrder)
        if (l->FactoryID == facID && l->Level == level) return l;
    const int realFac = RefFactory::Loop2RealFacID(facID);
    for (auto& l : loadOrder) {
        if (l->FactoryID == realFac && l->Level == level) {
            auto copy = std::make_shared<RefLayout>(*l);
            copy->FactoryID = facID;
            return copy;
        }
    }
    engine::Log::Error("error RefLayout key: facID " + std::to_string(facID) + " realFacID " +
                       std::to_string(realFac) + " level " + std::to_string(level));
    return nullptr;
}

}  // namespace Kiln
