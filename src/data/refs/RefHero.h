#pragma once

#include <string>

#include "data/RefBase.h"
#include "data/RefEnums.h"

namespace Kiln {

/// One row of the hero table.
class RefHero : public RefRecord<RefHero> {
public:
    int HeroID = 0;
    int FactoryID = 0;
    int Level = 0;
    std::string PrefabName;
    std::string ShowPrefab;

    std::string GetFirstKeyName() const override { return "HeroID"; }
    void LoadByLine(const RecordView& value, int loadLine) override;

    /// The largest Level over all hero rows.
    static int MaxRefHeroLevel();
    /// ((level - 1) mod MaxRefHeroLevel) + 1; level itself when the table is empty.
    static int LoopLevel(int level);
    /// The hero of (factory, level), wrapping factories and then levels past the table's end.
    static std::shared_ptr<RefHero> GetByKeys(int facID, int level);
};

}  // namespace Kiln
