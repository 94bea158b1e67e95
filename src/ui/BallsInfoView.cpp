/*
 * Fills one level entry from the current factory and runs its ad offer. SetData picks the locked
 * or unlocked look; the unlocked path puts a pooled model under mUnlock, which ClearData later
 * recycles. A tap goes from OnBtnAD to the video request, whose callback OnAdWatched summons the
 * hero and marks the level as claimed. The factory is looked up again at each step instead of
 * being kept, because it may change or go away while a video plays.
 */
#include "ui/BallsInfoView.h"

#include "data/DataMgr.h"
#include "data/ViewSeams.h"
#include "economy/EconomyTuning.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"
#include "ui/RewardAdRequest.h"
#include "ui/UiHeroModel.h"

namespace Kiln {

namespace {
FactoryInfo* CurFactoryInfo() {
    return FactoryDataMgr::HasInstance() ? FactoryDataMgr::Instance()->CurFactoryInfo() : nullptr;
}

// Accepts null, and skips SetActive when the object already has the wanted state.
void SetShown(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void BallsInfoView::LoadFields(const engine::FieldReader& fields) {
    mCountTxt = fields.ComponentRef<engine::Text>("mCountTxt");
    mPriceTxt = fields.ComponentRef<engine::Text>("mPriceTxt");
    mLock = fields.ComponentRef<engine::Image>("mLock");
    mUnlock = fields.Object("mUnlock");
    mBtnAd = fields.ComponentRef<engine::Button>("mBtnAd");
    mLevel = fields.Int("mLevel", mLevel);
}

// 999 gives "999", while 1000 and 1001 both give "999+".
std::string BallsInfoView::CountText(int n) {
    return n < kCountCap ? std::to_string(n) : kCountCapText;
}

void BallsInfoView::SetData(int level, bool isMainGamePlay) {
    mLevel = level;
    // Once per opening: the window clears its views on every way it closes.
    mHooks.Clear();
    mHooks.OnClick(mBtnAd, [this] { OnBtnAD(); });
    const FactoryInfo* factory = CurFactoryInfo();
    // Without a factory the entry keeps its former texts and model, though the ad button is
    // already wired; OnBtnAD makes its own null check.
    if (!factory) return;
    const int n = isMainGamePlay ? factory->GetHeroNumByLevel(level) : factory->GetHeroCompletionTimes(level);
    SetText(mCountTxt, CountText(n));
    // A level is locked only when both tests hold. With a highest level of 3, level 5 at count 0
    // is locked, but level 5 at count 2 still shows its model and price.
    if (n == 0 && factory->CurMaxHeroLevel() < level)
        Locked();
    else
        Unlocked(level, isMainGamePlay);
}

// Relies on the null check in SetData: the factory is used here and in ShowModel without another
// test.
void BallsInfoView::Unlocked(int level, bool isMainGamePlay) {
    ShowModel(level);
    FactoryInfo* factory = CurFactoryInfo();
    SetText(mPriceTxt,
            "+" + Brisk::Util::ShortStr(HeroInfo::GetUnitPrice(level, factory->RefFactoryID()), false));
    // The offer needs main play and a reward flag that is still unset; OnAdWatched sets that flag,
    // so later fills hide the button.
    const bool offered = isMainGamePlay && !factory->HeroLevel2RewardKey(level).Val();
    if (mBtnAd) SetShown(&mBtnAd->gameObject(), offered);
}

void BallsInfoView::Locked() {
    if (mLock) SetShown(&mLock->gameObject(), true);
    SetShown(mUnlock, false);
    SetText(mPriceTxt, "?");
    if (mBtnAd) SetShown(&mBtnAd->gameObject(), false);
}

void BallsInfoView::ShowModel(int level) {
    if (mLock) SetShown(&mLock->gameObject(), false);
    SetShown(mUnlock, true);
    // The lock is already hidden by now, so an entry without a model holder still leaves the
    // locked look.
    if (!mUnlock) return;
    // Filled again without a ClearData between: the old model would sit inside the new one.
    if (!mUnlock->transform().children().empty())
        Brisk::ObjectPool::Instance().Recycle(&mUnlock->transform().children().front()->gameObject());
    const FactoryInfo* factory = CurFactoryInfo();
    const std::string path =
        EconomyTuning::Current().ProjectResPath("ShowHero/" + factory->GetShowHeroByLevel(level));
    PoolShowModel(path, mUnlock->transform());
}

void BallsInfoView::OnBtnAD() {
    FactoryInfo* factory = CurFactoryInfo();
    if (!factory) return;
    // A full factory has no room for the hero: no video, and the level keeps its free hero.
    if (!factory->CanADSummonUp().mSuccess) {
        ViewSeams::ShowTip(DataMgr::Instance()->Strings.CheckFailed);
        return;
    }
    // The level is copied before the video starts, so the reward goes to the level that was tapped
    // even if SetData changes mLevel meanwhile.
    const int level = mLevel;
    RequestRewardAD(kAdName, [this, level] { OnAdWatched(level); });
}

void BallsInfoView::OnAdWatched(int level) {
    FactoryInfo* factory = CurFactoryInfo();
    // The factory may have filled while the video played; the summon then says "Check Failed!".
    if (!factory || !factory->OnSuccessUpSummon(level, true, 0)) return;
    // Set only after the summon succeeded; a failed one returns above and leaves both the flag and
    // the button as they were.
    factory->HeroLevel2RewardKey(level).SetVal(true);
    if (mBtnAd) SetShown(&mBtnAd->gameObject(), false);
    SetText(mCountTxt, std::to_string(factory->GetHeroNumByLevel(level)));
}

void BallsInfoView::ClearData() {
    mHooks.Clear();
    // The model is the holder's first child; an empty holder, as in a locked entry that never had
    // a model, has nothing to recycle.
    if (!mUnlock || mUnlock->transform().children().empty()) return;
    Brisk::ObjectPool::Instance().Recycle(&mUnlock->transform().children().front()->gameObject());
}

}  // namespace Kiln
