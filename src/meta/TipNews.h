#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/timing/CountDown.h"
#include "meta/TipInfo.h"

namespace Kiln {

class RefTipNew;
class TipNews;

/// A news tip: a picture, a title and a text, shown once per run.
class TipNewsInfo : public TipInfo {
public:
    TipNews* tipNews = nullptr;
    const RefTipNew* refTipNews = nullptr;

    void Use() override { canUse = false; }
    void Recycle() override;
    const engine::TextureImage* TipSprite() const override;
};

/// Offers an unseen news item every 180 s while no gift and no guide is out; one at a time.
class TipNews {
public:
    static constexpr int maxShowCount = 1;
    static constexpr float spawnTime = 180.f;

    std::vector<std::unique_ptr<TipNewsInfo>> tips;
    std::unique_ptr<Brisk::CountDown> mNewsCD;
    int curShowCount = 0;
    /// TipMgr.CanShowNews: no gift and no guide out.
    std::function<bool()> mCanShow;

    void Init();
    void Clear() {}
    void LogicUpdate();
    void ChangeShowCount(int count) { curShowCount += count; }
    void RandomTip();
};

}  // namespace Kiln
