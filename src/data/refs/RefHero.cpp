/*
 * Loads hero rows and finds the hero of a factory and level, even when both lie past the table.
 * GetByKeys first has FindByFactoryLevel try the level as given, in the factory itself and then in
 * the one it wraps to. Only when that fails does it wrap the level as well.
 */
#include "data/refs/RefHero.h"

#include <algorithm>

#include "data/refs/FactoryLevelLookup.h"

namespace Kiln {

void RefHero::LoadByLine(const RecordView& value, int loadLine) {
    RefBase::LoadByLine(value, loadLine);
    HeroID = GetInt("HeroID");
    FactoryID = GetInt("FactoryID");
    Level = GetInt("Level");
    PrefabName = GetString("PrefabName");
    ShowPrefab = GetString("ShowPrefab");
}

int RefHero::MaxRefHeroLevel() {
    int best = 0;
    for (auto& h : loadOrder)
        best = std::max(best, h->Level);
    return best;
}

int RefHero::LoopLevel(int level) {
    const int max = MaxRefHeroLevel();
    // Avoids a modulo by zero; max is also 0 when no row has a positive Level.
    if (max == 0) return level;
    // With max = 10, level 23 becomes 3 and level 0 becomes 10.
    return ((level - 1) % max + max) % max + 1;
}

std::shared_ptr<RefHero> RefHero::GetByKeys(int facID, int level) {
    if (auto row = FindByFactoryLevel<RefHero>(facID, level)) return row;
    const int realFac = RefFactory::Loop2RealFacID(facID);
    const int loopLevel = LoopLevel(level);
    // The level wraps at the maximum over all factories, so a factory with fewer levels can still
    // miss here and fall through to the error.
    for (auto& h : loadOrder) {
        if (h->FactoryID == realFac && h->Level == loopLevel) {
            auto copy = std::make_shared<RefHero>(*h);
            // The copy reports the factory and level that were asked for, while its other fields
            // come from the wrapped row.
            copy->FactoryID = facID;
            copy->Level = level;
            return copy;
        }
    }
    engine::Log::Error("error RefMergeHero key: facID " + std::to_string(facID) + " realFacID " +
                       std::to_string(realFac) + " level " + std::to_string(level));
    return nullptr;
}

}  // namespace Kiln
