#pragma once

#include "framework/singleton/LogicSingleton.h"
#include "meta/TipGift.h"
#include "meta/TipGuide.h"
#include "meta/TipNews.h"

namespace Kiln {

/// The three tip producers, updated every frame once Init ran. Nothing of them is saved.
class TipMgr : public Brisk::LogicSingleton<TipMgr> {
public:
    TipGift tipGift;
    TipGuide tipGuide;
    TipNews tipNews;
    bool inited = false;

    void Init() override;
    void Clear();
    void LogicUpdate();
    /// No gift and no guide is out.
    bool CanShowNews() const { return tipGift.curShowCount == 0 && tipGuide.curShowCount == 0; }
};

}  // namespace Kiln
