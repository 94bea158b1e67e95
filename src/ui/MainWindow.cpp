/*
 * Ties the main screen's three views to the game model. LoadFields supplies the views, InitCtrl
 * prepares captions and the refresh timer, InitMsg subscribes to messages and wires the buttons,
 * and ClearMsg undoes both. Clicks go to the factory registry, the current factory or the reward
 * calls, and the four upgrades end in AfterUpgrade, which redraws through FixedLogicUpdate.
 * mDisconnects holds the undo steps of the wired buttons, and the audio source's loop flag doubles
 * as the record that music was started.
 */
#include "ui/MainWindow.h"

#include <any>

#include "data/AdSeams.h"
#include "data/DataMgr.h"
#include "data/SoundFx.h"
#include "economy/FactoryDataMgr.h"
#include "economy/MetaSeams.h"
#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/messages/CurrencyType.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/Send.h"
#include "framework/messages/UIEvents.h"
#include "framework/pool/ObjectPool.h"
#include "platform/PlatformManager.h"
#include "ui/CommonBtn.h"
#include "ui/FxCoinProxy.h"
#include "ui/LeftTimeBtn.h"
#include "ui/MainBottomView.h"
#include "ui/MainRightView.h"
#include "ui/MainTopView.h"
#include "ui/MsgTipWindow.h"
#include "ui/RewardAdRequest.h"
#include "ui/TzButton.h"
#include "ui/UIRootTwoD.h"
#include "ui/WindowMgr.h"
#include "world/WorldRes.h"

namespace Kiln {

namespace {
// In seconds; a value that changes without a message can lag on screen by about this long.
constexpr float kRefreshPeriod = 0.5f;

// any_cast matches the stored type exactly, so an int sent where a bool is expected yields the
// fallback, not a converted value. A list that is too short yields it too, so senders may omit
// trailing arguments.
template <class Arg>
Arg ArgAt(const Brisk::BroadcastArgs& args, std::size_t index, Arg fallback) {
    if (index >= args.size()) return fallback;
    if (const Arg* value = std::any_cast<Arg>(&args[index])) return *value;
    return fallback;
}

// Accepts a null component, and skips the call when the object's own flag already matches, so
// repeated refreshes cause no extra activation.
void SetActive(engine::Component* c, bool active) {
    if (c && c->gameObject().activeSelf() != active) c->gameObject().SetActive(active);
}
}  // namespace

MainWindow::~MainWindow() {
    // The buttons go with the window's children, their handlers with them; only the game-wide
    // subscriptions of a window destroyed while open need undoing.
    mDisconnects.clear();
    if (hasOpen) Unsubscribe();
}

void MainWindow::LoadFields(const engine::FieldReader& fields) {
    _mMainTopView = fields.ComponentRef<MainTopView>("_mMainTopView");
    _mMainBottomView = fields.ComponentRef<MainBottomView>("_mMainBottomView");
    mMainRightView = fields.ComponentRef<MainRightView>("mMainRightView");
}

void MainWindow::InitCtrl() {
    // Captions name their term beside their text; each text follows the language from now on.
    for (auto* term : gameObject().GetComponentsInChildren<engine::LocalizedText>(true)) {
        // The setter keeps a bare pointer to the text on the term's own object. A term with no
        // text beside it gets no setter.
        if (auto* label = term->gameObject().GetComponent<engine::Text>())
            term->SetSetter([label](const std::string& text) { label->SetText(text); });
    }
    // The callback may capture this because the window owns the countdown, which is ticked from
    // LogicUpdate.
    mCountDown = std::make_unique<Brisk::CountDown>(
        kRefreshPeriod, [this] { FixedLogicUpdate(); }, "");
    // The timer already exists at this point, so the periodic refresh works even when this returns
    // early; the bar then keeps its authored position.
    if (!_mMainBottomView || !FactoryDataMgr::HasInstance()) return;
    // The bottom bar sits on top of the banner.
    engine::Transform& bottom = _mMainBottomView->transform();
    engine::Vec3 p = bottom.localPosition();
    p.y = FactoryDataMgr::Instance()->mBannerPosY();
    bottom.SetLocalPosition(p);
}

void MainWindow::LogicUpdate() {
    if (mCountDown) mCountDown->Tick();
}

// Refreshes before the base step, so the panels already hold current values when that step runs.
void MainWindow::OnPreOpen() {
    FixedLogicUpdate();
    BaseWindow::OnPreOpen();
    engine::Log::Info("主窗口OnPreOpen");
}

void MainWindow::OnOpen() {
    BaseWindow::OnOpen();
    // The music's source stopped when the window last closed; the loop flag it kept would make
    // PlayMusic think it still plays.
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    // With sound off or the source still playing, the loop flag must stay as it is; clearing it
    // under playing music would make the next PlayMusic call start the track again.
    if (!source || source->isPlaying() || !DataMgr::Instance()->mSound()) return;
    source->SetLoop(false);
    PlayMusic(true);
}

void MainWindow::OnPreClose() {
    BaseWindow::OnPreClose();
}

// Every registration here has its twin in Unsubscribe. Add or remove them in pairs, or a closed
// window keeps receiving messages.
void MainWindow::InitMsg() {
    using Brisk::SendType;
    Brisk::Send::RegisterMsg(SendType::ShowFlyCoin, this, &MainWindow::ShowFlyCoin);
    Brisk::Send::RegisterMsg(SendType::SpeedBoostOpen, this, &MainWindow::SpeedBoostOpen);
    Brisk::Send::RegisterMsg(SendType::BuffChange, this, &MainWindow::OnProfitBuffChange);
    Brisk::Send::RegisterMsg(SendType::ShowFlyBtn, this, &MainWindow::OnShowFlyBtn);
    Brisk::Send::RegisterMsg(SendType::FactoryChange, this, &MainWindow::OnFactorChange);
    Brisk::Send::RegisterMsg(SendType::UnlockAllView, this, &MainWindow::OnUnlockAllView);
    Brisk::EventManager::AddListener(this, &MainWindow::OnSoundChange);
    Brisk::EventManager::AddListener(this, &MainWindow::OnSoundStop);
    // Both buttons start hidden on each subscription, and ConnectButtons gives them no handler.
    if (mMainRightView) {
        SetActive(mMainRightView->btnNoAD, false);
        SetActive(mMainRightView->btnEnterExtra, false);
    }
    ConnectButtons();
}

void MainWindow::ClearMsg() {
    Unsubscribe();
    DisconnectButtons();
}

// Covers only the game-wide subscriptions and touches no button, which lets the destructor call it
// on its own.
void MainWindow::Unsubscribe() {
    using Brisk::SendType;
    Brisk::Send::UnregisterMsg(SendType::ShowFlyCoin, this, &MainWindow::ShowFlyCoin);
    Brisk::Send::UnregisterMsg(SendType::SpeedBoostOpen, this, &MainWindow::SpeedBoostOpen);
    Brisk::Send::UnregisterMsg(SendType::BuffChange, this, &MainWindow::OnProfitBuffChange);
    Brisk::Send::UnregisterMsg(SendType::ShowFlyBtn, this, &MainWindow::OnShowFlyBtn);
    Brisk::Send::UnregisterMsg(SendType::FactoryChange, this, &MainWindow::OnFactorChange);
    Brisk::Send::UnregisterMsg(SendType::UnlockAllView, this, &MainWindow::OnUnlockAllView);
    Brisk::EventManager::RemoveListener(this, &MainWindow::OnSoundChange);
    Brisk::EventManager::RemoveListener(this, &MainWindow::OnSoundStop);
}

namespace {
// Connects the handler and stores a closure that undoes it, holding the signal's address and the
// token from Connect. The signal must therefore still exist when that closure runs. A null signal
// stands for an absent button and is skipped, so callers need no checks of their own.
template <class... Args, class F>
void Wire(std::vector<std::function<void()>>& disconnects, engine::Signal<Args...>* signal, F&& handler) {
    if (!signal) return;
    const auto token = signal->Connect(std::forward<F>(handler));
    disconnects.push_back([signal, token] { signal->Disconnect(token); });
}
// A template because engine::Button and TzButton are both passed in; all it needs is an onClick of
// type Signal<>.
template <class B>
engine::Signal<>* ClickOf(B* button) {
    return button ? &button->onClick : nullptr;
}
// Reaches through a LeftTimeBtn to its btnMain; a missing view and a missing button both end as
// null, which Wire skips.
template <class V>
engine::Signal<>* ClickOfView(V* view) {
    return view ? ClickOf(view->btnMain) : nullptr;
}
// The upgrade buttons are wired to this signal, whose bool arrives in the handlers as isAD.
engine::Signal<bool>* EventOf(CommonBtn* button) {
    return button ? &button->mCommonEvent : nullptr;
}
}  // namespace

// Drops earlier connections first, so a second call does not make one click run its handler twice.
// Most handlers capture this, so they must not stay connected beyond the window's life.
void MainWindow::ConnectButtons() {
    DisconnectButtons();
    auto& d = mDisconnects;
    if (MainRightView* right = mMainRightView) {
        Wire(d, ClickOf(right->btnSetting),
             [] { Brisk::WindowMgr::Instance().OpenWindow("SettingsWindow"); });
        Wire(d, ClickOfView(right->btnBoost), [this] { OnBtnBoost(); });
        Wire(d, ClickOfView(right->btnCoins), [this] { OnBtnCoins(); });
        Wire(d, ClickOfView(right->btnAddHero), [this] { OnAddHeroByAD(); });
        Wire(d, ClickOfView(right->btnProfit), [this] { OnProfit(); });
        Wire(d, ClickOf(right->btnDeputy), [this] { OnEnterDeputy(); });
    }
    if (MainBottomView* bottom = _mMainBottomView) {
        Wire(d, ClickOf(bottom->btnPre), [this] { OnBtnPreClick(); });
        Wire(d, ClickOf(bottom->btnNext), [this] { OnBtnNextClick(); });
        Wire(d, ClickOf(bottom->mBtnUnlock), [this] { OnUnlockFac(); });
        Wire(d, EventOf(bottom->cBtnPin), [this](bool isAD) { OnAddPin(isAD); });
        Wire(d, EventOf(bottom->cBtnLayout), [this](bool isAD) { OnLayout(isAD); });
        Wire(d, EventOf(bottom->cBtnRunner), [this](bool isAD) { OnHero(isAD); });
        Wire(d, EventOf(bottom->cBtnMerge), [this](bool isAD) { OnMerge(isAD); });
        Wire(d, ClickOf(bottom->btnBallsInfo), [this] { OnOpenBallsInfoWindow(); });
    }
}

// The closures have to run before the list is cleared; clearing alone would leave the handlers
// connected.
void MainWindow::DisconnectButtons() {
    for (auto& disconnect : mDisconnects)
        disconnect();
    mDisconnects.clear();
}

// ---- Messages and events ----

void MainWindow::ShowFlyCoin(const Brisk::BroadcastArgs& args) {
    // The currency may come as the enumeration or as its number.
    const auto currency = ArgAt(args, 0, static_cast<CurrencyType>(ArgAt(args, 0, 1)));
    // When slot 0 holds an int, the outer lookup fails and the inner one's number is cast instead;
    // an empty list gives 1. Other currencies stop here because the flight ends at the coin icon.
    if (currency != CurrencyType::Cash || !_mMainTopView || !_mMainTopView->mCoinIcon) return;
    const engine::Vec3 start = ArgAt(args, 1, engine::Vec3(0.f));
    // A missing count becomes 0, and ShowFlyEffect then spawns nothing and plays no sound.
    const int count = ArgAt(args, 2, 0);
    engine::Image* icon = _mMainTopView->mCoinIcon;
    ShowFlyEffect(start, icon->transform().position(), count, icon);
}

// The flag is inverted: true hides the boost shortcut, false or a missing argument shows it.
void MainWindow::SpeedBoostOpen(const Brisk::BroadcastArgs& args) {
    if (mMainRightView) SetActive(mMainRightView->btnBoost, !ArgAt(args, 0, false));
    RefreshSpeedBuff();
}

// Uses the same inversion as SpeedBoostOpen, for the profit shortcut and its buff.
void MainWindow::OnProfitBuffChange(const Brisk::BroadcastArgs& args) {
    if (mMainRightView) SetActive(mMainRightView->btnProfit, !ArgAt(args, 0, false));
    RefreshProfitBuff();
}

void MainWindow::OnShowFlyBtn(const Brisk::BroadcastArgs&) {
    RefreshFlyBtns();
}

void MainWindow::OnFactorChange(const Brisk::BroadcastArgs&) {
    FixedLogicUpdate();
}

void MainWindow::OnUnlockAllView(const Brisk::BroadcastArgs&) {
    FixedLogicUpdate();
}

// The event only signals a change; the value is read from the stored setting.
void MainWindow::OnSoundChange(const Brisk::LGSoundChange&) {
    PlayMusic(DataMgr::Instance()->mSound());
}

void MainWindow::OnSoundStop(const Brisk::LGSoundStop& evt) {
    PlayMusic(!evt.isStop);
}

// The loop flag, not isPlaying, decides whether music counts as started. Repeated calls with the
// same value therefore neither restart the track nor stop it twice. After the source has been
// stopped by other means, the flag must be cleared before PlayMusic(true) has an effect, as OnOpen
// does.
void MainWindow::PlayMusic(bool play) {
    auto* source = gameObject().GetComponent<engine::AudioSource>();
    if (!source) return;
    if (play && !source->loop()) {
        source->Play();
        source->SetLoop(true);
    } else if (!play && source->loop()) {
        source->Stop();
        source->SetLoop(false);
    }
}

// ---- Buttons ----

void MainWindow::OnBtnBoost() {
    // The shortcut is closed before the ad is requested, while the boost itself waits in the
    // callback. The callback captures nothing, so it does not depend on this window still
    // existing.
    MetaSeams::CloseFlyBtn(static_cast<int>(FlyRewardType::Boost));
    RequestRewardAD("fly_boost", [] { DataMgr::Instance()->OpenBoost(); });
}

// Unlike the other three shortcuts, this requests no ad here and leaves the shortcut open; it
// hands over to the reward window.
void MainWindow::OnBtnCoins() {
    MetaSeams::OpenFlyRewardWindow(static_cast<int>(FlyRewardType::Coin));
}

// Closes first, as OnBtnBoost does. The reward is a broadcast, so the summoning is up to its
// listeners.
void MainWindow::OnAddHeroByAD() {
    MetaSeams::CloseFlyBtn(static_cast<int>(FlyRewardType::AddHero));
    RequestRewardAD("fly_addhero", [] { Brisk::EventManager::Broadcast(Brisk::UIEventSummonHeroByAD()); });
}

void MainWindow::OnProfit() {
    MetaSeams::CloseFlyBtn(static_cast<int>(FlyRewardType::Profit));
    // The profit shortcut shares the add-hero placement.
    RequestRewardAD("fly_addhero", [] { DataMgr::Instance()->OpenProfitBuff(-1); });
}

// The flag is the direction: false here, true in OnBtnNextClick. Neither handler checks for a
// first or last factory.
void MainWindow::OnBtnPreClick() {
    FactoryDataMgr::Instance()->NextFactor(false);
}

void MainWindow::OnBtnNextClick() {
    FactoryDataMgr::Instance()->NextFactor(true);
}

void MainWindow::OnUnlockFac() {
    FactoryDataMgr* registry = FactoryDataMgr::Instance();
    // Asks for the id right after the current one, so from factory 3 it tries 4. The sound plays
    // only when the call returns true.
    if (registry->UnlockAndEnter(registry->CurFacID() + 1)) SoundFx::Play(SoundKind::Coin);
}

// An ad-paid press goes straight to the OnSuccess call, a coin-paid one to the plain call.
// OnLayout, OnHero and OnMerge split the same way.
void MainWindow::OnAddPin(bool isAD) {
    if (FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo())
        isAD ? factory->OnSuccessAddPin() : factory->AddPin();
    AfterUpgrade(isAD);
}

void MainWindow::OnLayout(bool isAD) {
    if (FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo()) {
        // Must be read before the upgrade, which changes this same factory. A fall from 100 to 90
        // shows the tip; an equal or higher income does not.
        const double before = factory->IncomePerSec();
        isAD ? factory->OnSuccessUpLayout() : factory->UpLayout();
        // A bigger board's longer laps pay less per second until balls fill it: say so, or the
        // shown income just drops after a purchase.
        if (factory->IncomePerSec() < before)
            Brisk::MsgTipWindow::ShowTip(engine::Localization::Translate("Msg_SizeIncome"));
    }
    AfterUpgrade(isAD);
}

void MainWindow::OnHero(bool isAD) {
    if (FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo()) {
        if (isAD)
            factory->OnSuccessUpSummon(0, true, 0);
        else
            factory->UpSummon();
    }
    AfterUpgrade(isAD);
}

void MainWindow::OnMerge(bool isAD) {
    if (FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo())
        isAD ? factory->OnSuccessMergeHero() : factory->MergeHero();
    AfterUpgrade(isAD);
}

// Shared last step of the four upgrades. Refreshing here shows the new state at once instead of at
// the next timed refresh.
void MainWindow::AfterUpgrade(bool isAD) {
    SoundFx::Play(SoundKind::Coin);
    FixedLogicUpdate();
    if (!isAD) Brisk::PlatformManager::Instance().addClickTimes();
}

void MainWindow::OnOpenBallsInfoWindow() {
    MetaSeams::OpenBallsInfoWindow();
}

// Without a registry or a current factory the call does nothing.
void MainWindow::OnEnterDeputy() {
    if (!FactoryDataMgr::HasInstance()) return;
    if (FactoryInfo* factory = FactoryDataMgr::Instance()->CurFactoryInfo()) factory->EnterDeputyGamePlay();
}

// ---- Coin burst ----

void MainWindow::ShowFlyEffect(const engine::Vec3& start, const engine::Vec3& final, int count,
                               const engine::Image* icon) {
    engine::Log::Info("ShowFlyEffect");
    Brisk::UIRootTwoD* root = Brisk::UIRootTwoD::Instance();
    // Stays null when there is no UI root or system canvas, and the coins are then given a null
    // parent.
    engine::Transform* canvas = root && root->systemCanvas ? &root->systemCanvas->transform() : nullptr;
    // Takes depth from the target so the flight stays in one plane: start (2, 3, 9) and final (5,
    // 7, 1) spawn at (2, 3, 1).
    const engine::Vec3 spawn(start.x, start.y, final.z);
    if (count > 0) SoundFx::Play(SoundKind::Coin);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* coin =
            Brisk::ObjectPool::Instance().Get(WorldResPath("Particle", "FxFly"), nullptr, false);
        // One failed fetch ends the whole burst; coins already spawned carry on.
        if (!coin) return;
        auto* proxy = coin->GetComponent<FxCoinProxy>();
        // A reused coin may still carry the proxy from an earlier burst, so one is added only when
        // none is found.
        if (!proxy) proxy = coin->AddComponent<FxCoinProxy>();
        coin->transform().SetParent(canvas);
        proxy->SetData(icon);
        proxy->Spawn(spawn, final, 0.75f, 1.f);
    }
}

}  // namespace Kiln
