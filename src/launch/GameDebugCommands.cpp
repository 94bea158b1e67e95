#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "debug/DebugMgr.h"
#include "economy/CoinMgr.h"
#include "economy/EconomyTuning.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/ui/Button.h"
#include "economy/UpgradeMgr.h"
#include "launch/GameLaunch.h"
#include "launch/UpgradeEntries.h"
#include "ui/HeroSelectWindow.h"
#include "meta/TipMgr.h"
#include "ui/MainWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/WindowMgr.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"

namespace Kiln {

// Developer shortcuts: each effect is free and skips the coin test, but keeps the model's own
// limits (a full board, the hero cap), so the game stays in a state a player could reach.

namespace {
using engine::KeyCode;

FactoryInfo* CurrentFactory() {
    return FactoryDataMgr::Instance()->CurFactoryInfo();
}

bool UpLayoutFree(FactoryInfo& fac) {
    if (!fac.CanADUpLayout().mSuccess) return false;
    fac.OnSuccessUpLayout();
    return true;
}

bool SummonFree(FactoryInfo& fac) {
    return fac.CanADSummonUp().mSuccess && fac.OnSuccessUpSummon(0, false) != nullptr;
}

bool AddPinFree(FactoryInfo& fac) {
    if (!fac.CanADAddPin().mSuccess) return false;
    fac.OnSuccessAddPin();
    return true;
}

void OrTip(bool done, const char* tip) {
    if (!done) Brisk::MsgTipWindow::ShowTip(tip);
}

void FillWholeBoard(GameViewMgr* view) {
    FactoryInfo& fac = *CurrentFactory();
    // Several levels in one frame: the lock-out against a double tap does not apply here.
    do
        fac.mUpLayouTime = -std::numeric_limits<double>::infinity();
    while (UpLayoutFree(fac));
    while (SummonFree(fac)) {
    }
    if (view && view->mCurFacView) {
        view->mCurFacView->ClearAllHeroes();
        view->mCurFacView->CreateQueueHeros();
    }
}
// Three neighbouring levels around the highest hero, so the three choices look different.
void OpenHeroSelect() {
    FactoryInfo& fac = *CurrentFactory();
    const int top = std::max(1, fac.CurMaxHeroLevel());
    const int first = std::clamp(top - 1, 1, 6);
    std::vector<std::string> templates;
    for (int level = first; level < first + 3; ++level)
        templates.push_back(
            EconomyTuning::Current().ProjectResPath("ShowHero/" + fac.GetShowHeroByLevel(level)));
    if (HeroSelectWindow* window = HeroSelectWindow::Instance()) window->OpenWindow(top, templates);
}
}  // namespace

// Each offers its kind of tip now, as if its timer had run out.
void GameLaunch::RegisterTipCommands(Brisk::DebugMgr& debug) {
    debug.AddDebugMenu("Tip Gift", [] { TipMgr::Instance()->tipGift.RandomGift(); });
    debug.AddDebugMenu("Tip Gold", [] { TipMgr::Instance()->tipGift.RandomGold(); });
    debug.AddDebugMenu("Tip Guide", [] { TipMgr::Instance()->tipGuide.RandomGuide(); });
    debug.AddDebugMenu("Tip News", [] { TipMgr::Instance()->tipNews.RandomTip(); });
    // Taps the tip button, as a player would.
    debug.AddDebugMenu("Tip Tap", [] {
        MainWindow* main = MainWindow::Instance();
        if (main && main->mTipBtnView && main->mTipBtnView->btnTip) main->mTipBtnView->btnTip->Press();
    });
}

void GameLaunch::RegisterDebugCommands() {
    Brisk::DebugMgr& debug = *Brisk::DebugMgr::Instance();
    debug.AddDebugMenu("升级size-Z", KeyCode::Z,
                       [] { OrTip(UpLayoutFree(*CurrentFactory()), "升级size失败"); });
    debug.AddDebugMenu("召唤-X", KeyCode::X, [] { OrTip(SummonFree(*CurrentFactory()), "召唤失败"); });
    debug.AddDebugMenu("合成-C", KeyCode::C, [] {
        FactoryInfo& fac = *CurrentFactory();
        const bool canMerge = fac.CheckMergeHeroNum() > 0;
        if (canMerge) fac.OnSuccessMergeHero();
        OrTip(canMerge, "合成失败");
    });
    debug.AddDebugMenu("得分点-P", KeyCode::P, [] { OrTip(AddPinFree(*CurrentFactory()), "Fail Add Pin"); });
    debug.AddDebugMenu("满级全部-V", KeyCode::V,
                       [this] { FillWholeBoard(gameObject().GetComponent<GameViewMgr>()); });
    debug.AddDebugMenu("加满得分点", [] {
        while (AddPinFree(*CurrentFactory())) {
        }
    });
    debug.AddDebugMenu("下一世界-F", KeyCode::F, [] {
        FactoryDataMgr& registry = *FactoryDataMgr::Instance();
        const int next = registry.CurFacID() + 1;
        if (registry.FactoryOfID(next)) registry.DebugUnlockAndEnter(next);
    });
    debug.AddDebugMenu("无限的球-E", KeyCode::E, [] { CurrentFactory()->DebugInfiniteHeroNum = true; });
    debug.AddDebugMenu("金钱归零", [] { CoinMgr::Instance()->mCoinBean()->ForceSetCoin(0.0); });
    debug.AddDebugMenu("离线窗口", [] { Brisk::WindowMgr::Instance().OpenWindow("OfflineWindow"); });
    debug.AddDebugMenu("插屏窗口", [] { Brisk::WindowMgr::Instance().OpenWindow("AdHintWindow"); });
    debug.AddDebugMenu("选球窗口", [] { OpenHeroSelect(); });
    // Only switched-on subsystems get a way in: their windows need their managers.
    if (mEnableMission)
        debug.AddDebugMenu("任务窗口", [] { Brisk::WindowMgr::Instance().OpenWindow("MissionWindow"); });
    if (mEnableAchievement)
        debug.AddDebugMenu("成就窗口", [] { Brisk::WindowMgr::Instance().OpenWindow("AchievementWindow"); });
    if (mEnableTip) RegisterTipCommands(debug);
    if (UpgradeMgr::HasInstance()) AddUpgradeDebugCommands(debug);
    // Nothing to add to the permanent debug texts yet.
    debug.DebugForever([] { return std::string(); });
}

}  // namespace Kiln
