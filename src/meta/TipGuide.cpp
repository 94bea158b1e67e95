/*
 * Offers tips that point at other features, picked at random. Init builds a tip for each row whose
 * feature is switched on and gives it a rest timer of its own, next to the one timer for offers.
 * LogicUpdate ticks the rest timers and, while there is room, the offer timer, which calls
 * RandomGuide. A tip can be offered again only when it has both rested and been given back, and
 * these two may happen in either order.
 */
#include "meta/TipGuide.h"

#include <string>

#include "data/FeatureSwitches.h"
#include "data/refs/RefIcon.h"
#include "data/refs/RefTipGuide.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Kiln {

namespace {
/// A guide points at a subsystem that must be switched on; the farm and gold items are not in
/// this game at all.
bool GuideFeatureOn(TipGuideType type) {
    const FeatureSet& on = Features::Current();
    switch (type) {
        case TipGuideType::Upgrade:
        case TipGuideType::Research:
            return on.upgrade;
        case TipGuideType::Achievement:
            return on.achievement;
        case TipGuideType::Mission:
            return on.mission;
        case TipGuideType::Shop:
            return on.shop;
        case TipGuideType::Spin:
            return on.spin;
        default:
            return false;
    }
}
}  // namespace

void TipGuideInfo::Use() {
    // The rest starts when the tip is offered, not when it is given back. If the rest ends while
    // the tip is still out, only the IsOut test in RandomGuide prevents a second offer.
    canUse = false;
    mCanUseCD->Reset();
}

void TipGuideInfo::Recycle() {
    // canUse comes back with the rest timer, not with the give-back.
    if (TakeBack()) tipGuide->curShowCount -= 1;
}

void TipGuideInfo::LogicUpdate() {
    if (!canUse) mCanUseCD->Tick();
}

const engine::TextureImage* TipGuideInfo::TipSprite() const {
    return refTipGuide ? ResourcePicture(refTipGuide->Icon()) : nullptr;
}

TipGuideType TipGuideInfo::GuideType() const {
    return refTipGuide ? refTipGuide->TipGuideType : TipGuideType::Upgrade;
}

void TipGuide::Init() {
    tips.clear();
    for (const auto& [index, row] : RefTipGuide::cacheMap) {
        // The switches are read only here, so a later change needs another Init to show.
        if (!GuideFeatureOn(row->TipGuideType)) continue;
        auto tip = std::make_unique<TipGuideInfo>();
        tip->Init(TipType::Guide);
        tip->tipGuide = this;
        tip->refTipGuide = row.get();
        TipGuideInfo* raw = tip.get();
        // The raw pointer stays valid while tips grows, since the vector moves the unique_ptrs and
        // not the tips. The timer belongs to the very tip its callback changes.
        tip->mCanUseCD = std::make_unique<Brisk::CountDown>(row->Time, [raw] { raw->canUse = true; });
        tips.push_back(std::move(tip));
    }
    mGuideCountDown = std::make_unique<Brisk::CountDown>(
        randomTime, [this] { RandomGuide(); }, "TipGuide");
}

void TipGuide::LogicUpdate() {
    for (auto& tip : tips)
        tip->LogicUpdate();
    if (curShowCount < maxShowCount) mGuideCountDown->Tick();
}

void TipGuide::RandomGuide() {
    std::vector<TipGuideInfo*> list;
    for (const auto& tip : tips)
        if (tip->canUse && tip->CheckCanUse() && !tip->IsOut()) list.push_back(tip.get());
    engine::Log::Info("RandomGuide list " + std::to_string(list.size()));
    if (list.empty()) return;
    // The upper bound is exclusive, so the index fits the list; the empty check must come before
    // this draw.
    TipGuideInfo* tip = list[engine::Random::Range(0, static_cast<int>(list.size()))];
    tip->Use();
    ChangeShowCount(1);
    AnnounceTip(tip);
}

}  // namespace Kiln
