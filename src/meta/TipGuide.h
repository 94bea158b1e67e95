#pragma once

#include <memory>
#include <vector>

#include "data/RefEnums.h"
#include "framework/timing/CountDown.h"
#include "meta/TipInfo.h"

namespace Kiln {

class RefTipGuide;
class TipGuide;

/// A guide tip: a pointer to another feature. Once shown it rests for its row's `Time` seconds.
class TipGuideInfo : public TipInfo {
public:
    TipGuide* tipGuide = nullptr;
    const RefTipGuide* refTipGuide = nullptr;
    std::unique_ptr<Brisk::CountDown> mCanUseCD;

    void Use() override;
    void Recycle() override;
    void LogicUpdate() override;
    const engine::TextureImage* TipSprite() const override;
    TipGuideType GuideType() const;
    /// Only the guides past the research one are offered.
    bool CheckCanUse() const { return GuideType() > TipGuideType::Research; }
};

/// Offers a random resting guide every 120 s; at most two out at a time.
class TipGuide {
public:
    static constexpr int maxShowCount = 2;
    static constexpr float randomTime = 120.f;

    std::vector<std::unique_ptr<TipGuideInfo>> tips;
    std::unique_ptr<Brisk::CountDown> mGuideCountDown;
    int curShowCount = 0;

    void Init();
    void Clear() {}
    void LogicUpdate();
    void ChangeShowCount(int count) { curShowCount += count; }
    void RandomGuide();
};

}  // namespace Kiln
