/*
 * Drives the drop-game screen from two sources: a regular update that rewrites the coin, lap and
 * round-width readouts, and messages that report a paid round or ask for flying coins. The round
 * button alternates between two presses, tracked by isReadyState: the first creates the heroes in
 * the factory data, the second opens the door in the factory scene and then locks the button. The
 * settlement message unlocks it again if laps remain. Factory data and scene are looked up afresh
 * at each use and may be absent, so the handlers test for null.
 */
#include "ui/DeputyWindow.h"

#include <any>

#include "data/AdSeams.h"
#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/messages/CurrencyType.h"
#include "framework/messages/Send.h"
#include "framework/util/Util.h"
#include "meta/AdTriggerMgr.h"
#include "ui/BallsInfoWindow.h"
#include "ui/MainWindow.h"
#include "ui/RewardAdRequest.h"
#include "ui/TermBinding.h"
#include "ui/Terms.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"

namespace Kiln {

namespace {
FactoryInfo* CurFactoryInfo() {
    return FactoryDataMgr::HasInstance() ? FactoryDataMgr::Instance()->CurFactoryInfo() : nullptr;
}

// Hides the whole object, not just the component. SetActive is skipped when the state already
// matches, because RefreshBtnMax repeats these calls on each logic update.
void SetShown(engine::Component* c, bool shown) {
    if (c && c->gameObject().activeSelf() != shown) c->gameObject().SetActive(shown);
}
}  // namespace

// The registrations hold a pointer to this window, so one destroyed while still open must drop
// them, or a later broadcast would call into a dead object.
DeputyWindow::~DeputyWindow() {
    // The buttons die with the window's children; only game-wide subscriptions need undoing.
    if (hasOpen) Unsubscribe();
}

void DeputyWindow::LoadFields(const engine::FieldReader& fields) {
    mCoinIcon = fields.ComponentRef<engine::Image>("mCoinIcon");
    mCoinTxt = fields.ComponentRef<engine::Text>("mCoinTxt");
    btnRun = fields.ComponentRef<engine::Button>("btnRun");
    txtControl = fields.ComponentRef<engine::Text>("txtControl");
    txtHeroNum = fields.ComponentRef<engine::Text>("txtHeroNum");
    btnMax = fields.ComponentRef<engine::Button>("btnMax");
    imgMaxHeroNum = fields.ComponentRef<engine::Image>("imgMaxHeroNum");
    imgMaxAdIcon = fields.ComponentRef<engine::Image>("imgMaxAdIcon");
    txtCurMaxHeroNum = fields.ComponentRef<engine::Text>("txtCurMaxHeroNum");
    txtNextMaxHeroNum = fields.ComponentRef<engine::Text>("txtNextMaxHeroNum");
    txtHeroNumArrow = fields.ComponentRef<engine::Text>("txtHeroNumArrow");
    txtFinalMaxHeroNum = fields.ComponentRef<engine::Text>("txtFinalMaxHeroNum");
    btnOpenBallsInfo = fields.ComponentRef<engine::Button>("btnOpenBallsInfo");
    engine::GameObject* bottom = fields.Object("mBottomPart");
    mBottomPart = bottom ? &bottom->transform() : nullptr;
    btnEnterMain = fields.ComponentRef<engine::Button>("btnEnterMain");
}

void DeputyWindow::InitCtrl() {
    BindTermTexts(gameObject());
    if (!mBottomPart || !FactoryDataMgr::HasInstance()) return;
    // The bottom panel sits on top of the banner, as in main play.
    engine::Vec3 p = mBottomPart->localPosition();
    // Only the height is replaced; x and z stay as the template placed them.
    p.y = FactoryDataMgr::Instance()->mBannerPosY();
    mBottomPart->SetLocalPosition(p);
}

void DeputyWindow::OnOpen() {
    BaseWindow::OnOpen();
    // An earlier visit may have ended with the button locked or between the two presses, so both
    // the lock and the state go back to the start of a round.
    if (btnRun) btnRun->SetInteractable(true);
    isReadyState = true;
    SetControlCaption();
}

void DeputyWindow::InitMsg() {
    using Brisk::SendType;
    Brisk::Send::RegisterMsg(SendType::ShowFlyCoin, this, &DeputyWindow::ShowFlyCoin);
    Brisk::Send::RegisterMsg(SendType::SettlementIncome, this, &DeputyWindow::AfterSettlement);
    // This button carries two independent handlers, so a full round (draw, then open) also adds
    // two clicks to the ad trigger's count.
    mHooks.OnClick(btnRun, [this] { OnRun(); });
    // Every press of the round button is also a tap towards the interstitial.
    mHooks.OnClick(btnRun, [] {
        if (AdTriggerMgr::HasInstance()) AdTriggerMgr::Instance()->IncClickCount();
    });
    mHooks.OnClick(btnMax, [this] { OnMax(); });
    mHooks.OnClick(btnEnterMain, [this] { OnEnterMain(); });
    mHooks.OnClick(btnOpenBallsInfo, [] {
        if (BallsInfoWindow* window = BallsInfoWindow::Instance()) window->OpenWin(false);
    });
}

void DeputyWindow::ClearMsg() {
    Unsubscribe();
    mHooks.Clear();
}

// Kept apart from ClearMsg so the destructor can drop the broadcasts alone. It must mirror the
// registrations in InitMsg: a type added there has to be removed here as well.
void DeputyWindow::Unsubscribe() {
    using Brisk::SendType;
    Brisk::Send::UnregisterMsg(SendType::ShowFlyCoin, this, &DeputyWindow::ShowFlyCoin);
    Brisk::Send::UnregisterMsg(SendType::SettlementIncome, this, &DeputyWindow::AfterSettlement);
}

// The readouts are polled, so a change such as a widened round appears at the next update without
// a message of its own. Without a factory the lap text keeps its last value.
void DeputyWindow::LogicUpdate() {
    if (mCoinTxt && CoinMgr::HasInstance() && DataMgr::HasInstance())
        mCoinTxt->SetText(
            Brisk::Util::ShortStr(CoinMgr::Instance()->mCoin(), DataMgr::Instance()->mShowDecimal));
    if (const FactoryInfo* factory = CurFactoryInfo())
        Brisk::Util::SetText(txtHeroNum, HeroNumText(factory->GetHeroCompletionTimes()));
    RefreshBtnMax();
}

std::string DeputyWindow::HeroNumText(int laps) {
    // 9999 laps read ": 9999" after the term and 10000 read ": 9999+". The cap text brings its own
    // colon, so that branch adds none.
    return Terms::Ball() + (laps < kHeroNumCap ? ": " + std::to_string(laps) : kHeroNumCapText);
}

void DeputyWindow::RefreshBtnMax() {
    const FactoryInfo* factory = CurFactoryInfo();
    if (!factory) return;
    const bool canGrow = factory->mIsCanUpgradeMaxHeroNumPerRound();
    // Growth and permission are separate: canGrow chooses which texts show, while allowed also
    // needs a video to be ready. With growth left but no video, the numbers and the ad icon stay
    // visible on a button that cannot be pressed.
    const bool allowed = DataMgr::HasInstance() && DataMgr::Instance()->IsRewardADReady() && canGrow;
    if (btnMax) btnMax->SetInteractable(allowed);
    if (imgMaxHeroNum) imgMaxHeroNum->SetEnabled(allowed);
    SetShown(txtFinalMaxHeroNum, !canGrow);
    SetShown(imgMaxAdIcon, canGrow);
    SetShown(txtCurMaxHeroNum, canGrow);
    SetShown(txtNextMaxHeroNum, canGrow);
    SetShown(txtHeroNumArrow, canGrow);
    if (!canGrow) return;
    const float size = factory->mMaxHeroNumPerRound();
    Brisk::Util::SetText(txtCurMaxHeroNum, size);
    // With a width of 5 and a step of 1 the pair gives 5 and 6. At the limit both texts are
    // hidden, which is why the method returns before this point.
    Brisk::Util::SetText(txtNextMaxHeroNum, size + factory->mAddMaxHeroNumPerUpgrade);
}

void DeputyWindow::OnRun() {
    if (isReadyState) {
        if (FactoryInfo* factory = CurFactoryInfo()) factory->CreateDeputyHeroes();
        // The button stays enabled after this press, because the same button has to take the
        // second one that opens the door.
        isReadyState = false;
        SetControlCaption();
        return;
    }
    if (Factory* view = CurFactoryView()) view->OpenTheDoor();
    isReadyState = true;
    SetControlCaption();
    // Until the round is paid: AfterSettlement decides whether another one can start.
    if (btnRun) btnRun->SetInteractable(false);
}

void DeputyWindow::AfterSettlement(const Brisk::BroadcastArgs&) {
    const FactoryInfo* factory = CurFactoryInfo();
    // isReadyState was already set back by the door press, so only the lock is left to undo. With
    // no laps left the button stays locked until a later settlement finds some or the window is
    // opened again.
    if (btnRun) btnRun->SetInteractable(factory && factory->GetHeroCompletionTimes() > 0);
}

void DeputyWindow::OnMax() {
    // Not counted against the daily ad limits, unlike the upgrade buttons of main play.
    RequestRewardAD(kWidenAdName, [] {
        // The callback captures nothing and looks the factory up when it runs, so it depends
        // neither on this window still existing nor on the factory that was current at the press.
        if (FactoryInfo* factory = CurFactoryInfo()) factory->UpgradeHeroNumPerRound();
    });
}

void DeputyWindow::OnEnterMain() {
    // The scene closes this window and opens the main window.
    if (Factory* view = CurFactoryView()) view->EnterMainGamePlay();
}

void DeputyWindow::SetControlCaption() {
    Brisk::Util::SetText(txtControl, isReadyState ? Terms::Ready() : Terms::Open());
}

// Expects the currency, the start position and the coin count, in that order. A message that is
// too short, has other types or concerns another currency is dropped without effect.
void DeputyWindow::ShowFlyCoin(const Brisk::BroadcastArgs& args) {
    if (args.size() < 3 || !mCoinIcon) return;
    // The currency may come as the enumeration or as its number.
    const auto* currency = std::any_cast<CurrencyType>(&args[0]);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so at most
    // one of the two currency pointers is set. An int 0 passes as cash, an int 1 does not.
    const auto* number = std::any_cast<int>(&args[0]);
    const bool cash = currency ? *currency == CurrencyType::Cash : number && *number == 0;
    const auto* start = std::any_cast<engine::Vec3>(&args[1]);
    const auto* count = std::any_cast<int>(&args[2]);
    if (!cash || !start || !count) return;
    // The burst itself is the main window's, so both screens fly the same coins.
    if (MainWindow* main = MainWindow::Instance())
        main->ShowFlyEffect(*start, mCoinIcon->transform().position(), *count, mCoinIcon);
}

Factory* DeputyWindow::CurFactoryView() {
    GameViewMgr* views = GameViewMgr::Current();
    return views ? views->mCurFacView : nullptr;
}

}  // namespace Kiln
