/*
 * Brings the main window's controls in line with the game state by polling: FixedLogicUpdate runs
 * the refreshes one after another, and they read the data singletons and write texts, visibility
 * and button state. Nothing here waits for a change message, so a new value shows at the next
 * tick. A refresh whose view is absent returns early, which lets a partly built window be ticked.
 * Two small SetActive helpers carry the visibility changes, and the hero model on the ad button is
 * rebuilt only when its level moves.
 */
#include <algorithm>
#include <string>

#include "data/AdSeams.h"
#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/MetaSeams.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/pool/ObjectPool.h"
#include "framework/util/Util.h"
#include "meta/NoAdMgr.h"
#include "ui/CommonBtn.h"
#include "ui/LeftTimeBtn.h"
#include "ui/MainBottomView.h"
#include "ui/MainRightView.h"
#include "ui/MainTopView.h"
#include "ui/MainWindow.h"
#include "ui/TopBuffView.h"

namespace Kiln {

namespace {
// Compares with the object's own flag, not with its visibility in the hierarchy, so an object
// under a hidden parent still gets the right state. Skipping equal values matters because these
// calls repeat on each tick.
void SetActive(engine::GameObject* go, bool active) {
    if (go && go->activeSelf() != active) go->SetActive(active);
}
// Lets callers pass a view pointer that may be null; the null test has to come before gameObject()
// is reached.
void SetActive(engine::Component* c, bool active) {
    if (c) SetActive(&c->gameObject(), active);
}
// The income suffix ("/S") in the current language.
std::string PerSecond() {
    // Translated anew on each call, with nothing cached here, so the suffix can follow a language
    // change.
    return engine::Localization::Translate("/S");
}
bool ShowDecimal() {
    return DataMgr::Instance()->mShowDecimal;
}
}  // namespace

void MainWindow::FixedLogicUpdate() {
    RefreshIncomeStrip();
    if (_mMainTopView && _mMainTopView->mCoinTxt && CoinMgr::HasInstance())
        _mMainTopView->mCoinTxt->SetText(Brisk::Util::ShortStr(CoinMgr::Instance()->mCoin(), ShowDecimal()));
    RefreshDiamond();
    RefreshSpeedBuff();
    RefreshProfitBuff();
    RefreshNoAd();
    RefreshFlyBtns();
    RefreshAddHeroByAD();
    RefreshHeroNum();
    RefreshWorldBtn();
    RefreshUpgradeBtns();
}

// The diamond feature flag decides the bar's visibility, and the amount is formatted only while
// the bar is shown.
void MainWindow::RefreshDiamond() {
    if (!_mMainTopView) return;
    const bool shown = DataMgr::Instance()->mEnableDiamond;
    SetActive(_mMainTopView->mDiamondBar, shown);
    if (shown && _mMainTopView->mDiamondTxt)
        _mMainTopView->mDiamondTxt->SetText(Brisk::Util::ShortStr(DataMgr::Instance()->mDiamond(), false));
}

void MainWindow::RefreshIncomeStrip() {
    if (!_mMainTopView || !FactoryDataMgr::HasInstance()) return;
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    const int current = registry->CurFacID();
    // The strip starts two factories below the current one but not below ID 1: current 5 gives
    // base 3, while current 1, 2 or 3 all give base 1.
    const int base = std::max(current - 2, 1);
    for (int j = 0; j < MainTopView::kIncomeSlots; ++j) {
        engine::Image* img = _mMainTopView->IncomePerSecImgList[j];
        engine::Text* txt = _mMainTopView->IncomePerSecTxtList[j];
        FactoryInfo* factory = registry->FactoryOfID(base + j);
        // An ID with no factory and a factory still locked are treated alike: the slot's image
        // object is hidden and its text keeps the last value.
        if (!factory || !factory->IsUnlock()) {
            SetActive(img, false);
            continue;
        }
        SetActive(img, true);
        Brisk::Util::SetText(txt, Brisk::Util::ShortStr(factory->IncomePerSec(), true) + PerSecond());
        // The mark is the image's enabled flag, not the object's active flag, so an unmarked slot
        // stays active. With current 5 and base 3 it falls on j = 2; with current 1 it falls on j
        // = 0.
        const bool highlight = base + j == current;
        if (img && img->enabled() != highlight) img->SetEnabled(highlight);
    }
}

void MainWindow::RefreshSpeedBuff() {
    if (!_mMainTopView || !_mMainTopView->mSpeedTopBuffView) return;
    const DataMgr* data = DataMgr::Instance();
    SetActive(_mMainTopView->mSpeedTopBuffView, data->BoostOpen);
    if (data->BoostOpen)
        _mMainTopView->mSpeedTopBuffView->RefreshView(data->GetBoostTime(), data->mRealMaxBoostTime);
}

void MainWindow::RefreshProfitBuff() {
    if (!_mMainTopView || !_mMainTopView->mProfitTopBuffView) return;
    const DataMgr* data = DataMgr::Instance();
    // A multiplier of exactly 1 means no buff is running; a different value, even one below 1,
    // shows the view.
    const bool running = data->QueryProfitMulti() != 1.0;
    SetActive(_mMainTopView->mProfitTopBuffView, running);
    if (running)
        _mMainTopView->mProfitTopBuffView->RefreshView(data->QueryProfitMultiTime(),
                                                       static_cast<float>(data->MaxProfitSecs));
}

void MainWindow::RefreshNoAd() {
    if (mMainRightView) SetActive(mMainRightView->btnNoAD, false);
}

void MainWindow::RefreshFlyBtns() {
    if (!mMainRightView) return;
    // Pairs the buttons with their reward types so one loop can serve them; a button the layout
    // does not have is skipped.
    const struct {
        LeftTimeBtn* button;
        int flyType;
    } buttons[] = {{mMainRightView->btnCoins, static_cast<int>(FlyRewardType::Coin)},
                   {mMainRightView->btnBoost, static_cast<int>(FlyRewardType::Boost)},
                   {mMainRightView->btnAddHero, static_cast<int>(FlyRewardType::AddHero)},
                   {mMainRightView->btnProfit, static_cast<int>(FlyRewardType::Profit)}};
    for (const auto& b : buttons)
        if (b.button) b.button->SetLeftTime(MetaSeams::FlyBtnLeftTime(b.flyType));
}

// Leaves before touching the stored level while the fly button is not to be shown. If the level
// goes from 4 to 6 in that time, the first tick that shows the button sees the difference and
// builds the model once, for level 6.
void MainWindow::RefreshAddHeroByAD() {
    if (!mMainRightView || !mMainRightView->mContainerOfHeroModel) return;
    if (!MetaSeams::IsShowFlyBtn(static_cast<int>(FlyRewardType::AddHero))) return;
    FactoryMgr& facade = FactoryMgr::Instance();
    const int level = facade.CurMaxHeroLevel();
    // The stored level is what keeps the model from being shown afresh on every tick.
    if (mMaxHeroLVOfAdBtn == level) return;
    mMaxHeroLVOfAdBtn = level;
    mHeroModelOfAdBtn =
        mAdBtnHeroModel.Show(*mMainRightView->mContainerOfHeroModel, facade.CurMaxHeroShowPrefab());
}

void MainWindow::RefreshHeroNum() {
    if (!mMainRightView) return;
    FactoryInfo* factory =
        FactoryDataMgr::HasInstance() ? FactoryDataMgr::Instance()->CurFactoryInfo() : nullptr;
    // Without a current factory the count is 0, which still writes the text and hides the deputy
    // button.
    const int n = factory ? factory->GetHeroCompletionTimes() : 0;
    // The count is capped to keep the label short: 9999 is printed as it is, 10000 becomes
    // "9999+".
    if (mMainRightView->txtHeroNum)
        Brisk::Util::SetText(mMainRightView->txtHeroNum, engine::Localization::Translate("balls: {0}"),
                             n < 10000 ? std::to_string(n) : std::string("9999+"));
    // The deputy entry is only worth a tap while there are laps to spend.
    SetActive(mMainRightView->btnDeputy, n > 0);
}

void MainWindow::RefreshWorldBtn() {
    if (!_mMainBottomView || !FactoryDataMgr::HasInstance()) return;
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    MainBottomView& bottom = *_mMainBottomView;
    const bool showUnlock = registry->IsShowUnlock();
    SetActive(bottom.btnPre, registry->IsShowPre());
    // Next and unlock exclude each other: while the following factory is on offer for unlocking,
    // the next button stays hidden even if IsShowNext is true.
    SetActive(bottom.btnNext, registry->IsShowNext() && !showUnlock);
    if (bottom.NextRedPoint) SetActive(&bottom.NextRedPoint->gameObject(), false);
    SetActive(bottom.mBtnUnlock, showUnlock);
    if (!showUnlock) return;
    // The offer concerns the factory right after the current one, so both the check and the price
    // use CurFacID() + 1.
    const int next = registry->CurFacID() + 1;
    if (bottom.mBtnUnlock) bottom.mBtnUnlock->SetInteractable(registry->CanUnlock(next).mSuccess);
    if (bottom.mTxtUnlockCost)
        bottom.mTxtUnlockCost->SetText(Brisk::Util::ShortStr(registry->UnlockCost(next), ShowDecimal()));
}

void MainWindow::RefreshUpgradeBtns() {
    if (!_mMainBottomView || !FactoryDataMgr::HasInstance()) return;
    FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo();
    if (!factory) return;
    const DataMgr* data = DataMgr::Instance();
    // One path for all four upgrade buttons, so price, check result and ad limit reach them in the
    // same form. A null button is skipped.
    auto refresh = [data](CommonBtn* button, const CheckResult& check, double cost, CommonAdType adType) {
        if (!button) return;
        SetActive(button->txtSubDesc, false);
        const int type = static_cast<int>(adType);
        // Without a NoAdMgr no limit applies; otherwise the limit depends on the ad type and its
        // stored count.
        const bool limited =
            NoAdMgr::HasInstance() && NoAdMgr::Instance()->IsLimiteForMax(static_cast<CommonAdType>(type),
                                                                          data->CommonAD2LimitCount(type));
        button->RefreshAD(check, cost, limited, type);
    };
    MainBottomView& bottom = *_mMainBottomView;
    refresh(bottom.cBtnPin, factory->CanAddPin(), factory->mAddPinCost(), CommonAdType::CommonAD_Income);
    refresh(bottom.cBtnLayout, factory->CanUpLayout(), factory->UpLayoutCost(), CommonAdType::CommonAD_Size);
    refresh(bottom.cBtnRunner, factory->CanSummonUp(), factory->SummonTimesUpCost(),
            CommonAdType::CommonAD_Runner);
    const CheckResult merge = factory->CanMergeHero();
    // Only Fail_InvalidCondition removes the merge button. Other failed checks leave it in the row
    // and are handed to RefreshAD with the price.
    const bool mergeHidden = merge.mCheckStatus == CheckStatus::Fail_InvalidCondition;
    SetActive(bottom.cBtnMerge, !mergeHidden);
    if (!mergeHidden)
        refresh(bottom.cBtnMerge, merge, factory->MergeHeroCost(), CommonAdType::CommonAD_Merge);
    // Comes last because the merge button's visibility for this tick must be settled before the
    // row is centred.
    bottom.CentreUpgradeRow();
}

}  // namespace Kiln
