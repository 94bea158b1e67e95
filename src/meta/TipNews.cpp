/*
 * Offers each news row at most once after an Init. The timer ticks only while no news is out and
 * mCanShow agrees; when it fires, RandomTip picks among the tips whose canUse is still set, clears
 * that flag and announces the tip. Recycle frees the place but leaves the flag cleared.
 */
#include "meta/TipNews.h"

#include "data/refs/RefIcon.h"
#include "data/refs/RefTipNew.h"
#include "engine/core/Random.h"

namespace Kiln {

void TipNewsInfo::Recycle() {
    // canUse stays cleared: each news item is shown once per run.
    if (TakeBack()) tipNews->curShowCount -= 1;
}

const engine::TextureImage* TipNewsInfo::TipSprite() const {
    return refTipNews ? ResourcePicture(refTipNews->Icon()) : nullptr;
}

void TipNews::Init() {
    tips.clear();
    for (const auto& [index, row] : RefTipNew::cacheMap) {
        auto tip = std::make_unique<TipNewsInfo>();
        tip->Init(TipType::News);
        tip->tipNews = this;
        tip->refTipNews = row.get();
        tips.push_back(std::move(tip));
    }
    mNewsCD = std::make_unique<Brisk::CountDown>(spawnTime, [this] { RandomTip(); });
}

void TipNews::LogicUpdate() {
    for (auto& tip : tips)
        tip->LogicUpdate();
    // An unset mCanShow counts as yes.
    if (curShowCount < maxShowCount && (!mCanShow || mCanShow())) mNewsCD->Tick();
}

void TipNews::RandomTip() {
    std::vector<TipNewsInfo*> list;
    for (const auto& tip : tips)
        if (tip->canUse) list.push_back(tip.get());
    // Once all the news has been shown, later firings end here until Init builds new tips.
    if (list.empty()) return;
    TipNewsInfo* tip = list[engine::Random::Range(0, static_cast<int>(list.size()))];
    tip->Use();
    ChangeShowCount(1);
    AnnounceTip(tip);
}

}  // namespace Kiln
