/*
 * Creates, finds and clears the ball views, which mHeros keeps by hero ID, and runs the merges.
 * GenHero is the common path that spawns a view, fills it and registers it. OnMergeHero takes the
 * used views out of mHeros and gives their transforms to a MergeAnimProxy, whose callback leads to
 * FinishMerge; that clears them and generates the new ball. Until then those views are reachable
 * only through the animation, so ClearMergeAnims has to clear them separately from ClearAllHeroes.
 */
#include <algorithm>

#include "data/LaunchTuning.h"
#include "data/SoundFx.h"
#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "world/Factory.h"
#include "world/Hero.h"
#include "world/Layout.h"
#include "world/MergeAnimProxy.h"
#include "world/WorldRes.h"

// The ball views of the main board and the merges between them.
namespace Kiln {

namespace {
constexpr int kQueueSlots = 4;
}

void Factory::CreateQueueHeros() {
    if (!mFacInfo) return;
    std::vector<HeroInfo*> heroes;
    for (const auto& hero : mFacInfo->mHeros)
        heroes.push_back(hero.get());
    // Sorts a list of plain pointers, so queue places follow the hero IDs while the order in the
    // factory info stays as it was.
    std::sort(heroes.begin(), heroes.end(),
              [](const HeroInfo* a, const HeroInfo* b) { return a->mHeroID < b->mHeroID; });
    const float offset = mFacInfo->mSplineOffset();
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        HeroInfo* hero = heroes[i];
        const int index = static_cast<int>(i);
        // The first four balls get 3, 2, 1 and 0; the others get -1.
        hero->mQueueNum = index < kQueueSlots ? kQueueSlots - 1 - index : -1;
        // Spacing starts with the fifth ball. With an offset of 0.25, index 4 gets 0, index 8 gets
        // 1 and still counts as loaded, and index 9 gets 1.25 and does not.
        hero->mSplinePos = index < kQueueSlots ? 0.f : offset * static_cast<float>(index - kQueueSlots);
        // Past the path's end there is no start position: such balls (more than the table allows)
        // would all drop from one spot at once, so they queue at the born point like later ones.
        hero->mIsLoad = hero->mSplinePos <= 1.f;
        GenHero(hero, false);
    }
}

// Returns null when there is no info or no usable prefab; mHeros is then left unchanged.
Hero* Factory::GenHero(HeroInfo* heroInfo, bool isFromMerge) {
    if (!heroInfo) return nullptr;
    engine::GameObject* object = SpawnWorld("Hero", heroInfo->Prefab(), mAllHeroes);
    Hero* hero = object ? object->GetComponent<Hero>() : nullptr;
    if (!hero) {
        RecycleWorld(object);
        return nullptr;
    }
    // A reused object may keep the scale of its last use.
    object->transform().SetLocalScale(engine::Vec3(1.f));
    if (mLayout && mLayout->mBornPos) object->transform().SetPosition(mLayout->mBornPos->position());
    hero->SetData(this, heroInfo, isFromMerge, true);
    auto it = mHeros.find(heroInfo->mHeroID);
    // A different view under this ID is cleared before its entry is overwritten, or mHeros would
    // lose track of it. If the same view came back, clearing it would undo the SetData just made.
    if (it != mHeros.end() && it->second != hero) it->second->ClearData();
    mHeros.Set(heroInfo->mHeroID, hero);
    return hero;
}

void Factory::AddHeroView(int heroID) {
    if (mFacInfo) GenHero(mFacInfo->HeroOfID(heroID), false);
}

// Rebuilds the view from the current info. The old entry goes first, so if no new view can be
// made, mHeros does not keep a cleared one.
void Factory::OnReloadHero(int heroID) {
    engine::Log::Info("OnReloadHero " + std::to_string(heroID) + " ");
    if (Hero* view = GetHeroViewWithID(heroID)) {
        view->ClearData();
        mHeros.Erase(heroID);
    }
    if (mFacInfo) GenHero(mFacInfo->HeroOfID(heroID), false);
}

void Factory::ClearAllHeroes() {
    for (auto& [id, hero] : mHeros)
        hero->ClearData();
    mHeros.Clear();
}

// Returns null for an unknown ID, and also for a ball already taken by a running merge, since
// OnMergeHero erases its entry.
Hero* Factory::GetHeroViewWithID(int heroID) const {
    auto it = mHeros.find(heroID);
    return it == mHeros.end() ? nullptr : it->second;
}

void Factory::OnMergeHero(int newHeroID, const std::vector<int>& dels) {
    // The new ball has no view until the animation ends; a merge started meanwhile must not
    // take it as one of its three, or its view would never appear.
    if (HeroInfo* born = mFacInfo ? mFacInfo->HeroOfID(newHeroID) : nullptr) born->mCanMerge = false;
    std::vector<Hero*> views;
    std::vector<engine::Transform*> balls;
    for (int id : dels) {
        Hero* view = GetHeroViewWithID(id);
        if (!view) continue;
        views.push_back(view);
        balls.push_back(&view->transform());
        view->ReadyMerge();
        mHeros.Erase(id);
    }
    // A wrong count is only logged; the merge goes on with the views that were found.
    if (views.size() != 3)
        engine::Log::Error("mergeHeros " + std::to_string(views.size()) + " dels " +
                           std::to_string(dels.size()));
    const engine::Vec3 target = mMergePos();
    if (mMergeEffect) {
        mMergeEffect->transform().SetPosition(target);
        mMergeEffect->SetActive(true);
    }
    auto anim = std::make_unique<MergeAnimProxy>(
        balls, nullptr, [this, newHeroID, views](MergeAnimProxy* a) { FinishMerge(a, newHeroID, views); });
    const LaunchTuning& tuning = LaunchTuning::Current();
    anim->mAnimTimeStep1 = tuning.mMergeFlyTime;
    anim->mAnimTimeStep2 = tuning.mMergeRotationTime;
    anim->mRotationDis = tuning.mMergeRadius;
    anim->mTarget = target;
    // The camera looks down +z with x to its right (the rig's authored pose).
    anim->mRotationAxis = engine::math::kForward;
    anim->mRotationStartDir = engine::math::kRight;
    anim->BuildData();
    mMergeAnims.push_back(std::move(anim));
}

void Factory::FinishMerge(MergeAnimProxy* anim, int newHeroID, std::vector<Hero*> views) {
    for (Hero* view : views)
        view->ClearData();
    auto it = std::find_if(mMergeAnims.begin(), mMergeAnims.end(),
                           [anim](const auto& a) { return a.get() == anim; });
    if (it != mMergeAnims.end()) {
        // The animation is still running its callback here, so it is moved aside and kept alive;
        // erasing it outright would destroy the object in the middle of its own call.
        mFinishedAnims.push_back(std::move(*it));
        mMergeAnims.erase(it);
    }
    if (!mFacInfo) return;
    SoundFx::Play(SoundKind::Merge);
    // GenHero puts the ball at the born point, so it is moved to the merge point afterwards.
    if (Hero* hero = GenHero(mFacInfo->HeroOfID(newHeroID), true)) hero->transform().SetPosition(mMergePos());
}

// Balls in a merge are no longer in mHeros, so their views are found again through the transforms
// the animation holds.
void Factory::ClearMergeAnims() {
    for (auto& anim : mMergeAnims) {
        for (engine::Transform* ball : anim->mBalls)
            if (Hero* view = ball->gameObject().GetComponent<Hero>()) view->ClearData();
        anim->ClearData();
    }
    mMergeAnims.clear();
    mFinishedAnims.clear();
}

}  // namespace Kiln
