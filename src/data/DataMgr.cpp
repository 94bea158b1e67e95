/*
 * Advances the game-wide timers once a frame and passes ad, banner, vibration and tip requests on
 * to the platform and the seams. Init must run first, because it creates the buff and the
 * countdown that LogicUpdate dereferences without a check. Saves come from two sources, a
 * 60-second countdown and four broadcast events, and both end in SaveData. Boost and tap speed are
 * plain members moved by frame time, so they are not written to the store here.
 */
#include "data/DataMgr.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "data/AdSeams.h"
#include "data/ViewSeams.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Screen.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/Send.h"
#include "platform/PlatformManager.h"

namespace Kiln {

namespace {
// With this many windows open the player is busy in menus: taps do not speed the heroes up.
constexpr int kWindowsBlockingTaps = 4;
}  // namespace

void DataMgr::Init() {
    BaseDataMgr<DataMgr>::Init();
    mMaxItemID = std::make_unique<Brisk::IntCfgKey>("Global_MaxItemID", 0);
    mProfitBuff = std::make_unique<BuffInfo>(BuffType::Profit_2, mProfitSubject);
    // A scene may override MAX_BOOST_TIME after the member initialiser has copied the default, so
    // the copy is taken again here.
    mRealMaxBoostTime = MAX_BOOST_TIME;
    mSaveDataCountDown = std::make_unique<Brisk::CountDown>(60.f, [this] { SaveData(); });
    mScreenHeight = engine::Screen::height();
    ListenToSaves(true);
}

void DataMgr::OnDestroy() {
    BaseDataMgr<DataMgr>::OnDestroy();
    ListenToSaves(false);
}

// A repeated call with the same value does nothing, so each handler is registered at most once and
// OnDestroy without Init removes nothing.
void DataMgr::ListenToSaves(bool listen) {
    if (listen == mListening) return;
    mListening = listen;
    using Brisk::EventManager;
    if (listen) {
        EventManager::AddListener(this, &DataMgr::OnFactoryUnlock);
        EventManager::AddListener(this, &DataMgr::OnFactoryUpLevel);
        EventManager::AddListener(this, &DataMgr::OnFloorUnlock);
        EventManager::AddListener(this, &DataMgr::OnGameSave);
    } else {
        EventManager::RemoveListener(this, &DataMgr::OnFactoryUnlock);
        EventManager::RemoveListener(this, &DataMgr::OnFactoryUpLevel);
        EventManager::RemoveListener(this, &DataMgr::OnFloorUnlock);
        EventManager::RemoveListener(this, &DataMgr::OnGameSave);
    }
}

void DataMgr::LogicUpdate() {
    if (!inited) return;
    const float dt = engine::Time::DeltaTime();
    mScreenHeight = engine::Screen::height();  // the window may have been resized
    UpdatePlayTime(dt);
    UpdateBoost(dt);
    UpdateTouchSpeed(dt);
    mProfitBuff->LogicUpdate();
    // Ticked last, so a save it triggers already includes this frame's play time and boost
    // changes.
    mSaveDataCountDown->Tick();
}

void DataMgr::UpdatePlayTime(float dt) {
    // Whole steps only, so the stored play time is written once a second, not every frame.
    _intervalTime += dt;
    // At most one step is paid per call; after a long frame the rest stays in _intervalTime and is
    // paid on the following frames.
    if (_intervalTime <= _interval) return;
    _intervalTime -= _interval;
    mKeyPlaySeconds->SetVal(mKeyPlaySeconds->Val() + _interval);
}

void DataMgr::UpdateBoost(float dt) {
    if (!BoostOpen) return;
    boostTime += dt;
    // The limit is read every frame, so ResetMaxBoostTimeByAdd also lengthens a running boost:
    // with the default 60 and 30 added, it ends once boostTime reaches 90.
    if (boostTime < mRealMaxBoostTime) return;
    boostTime = 0.f;
    BoostOpen = false;
    // Sent after BoostOpen is cleared, so a listener that asks GetBoostSpeedMul gets 1 again.
    Brisk::Send::SendMsg(Brisk::SendType::SpeedBoostOpen, {false});
}

void DataMgr::UpdateTouchSpeed(float dt) {
    // A tap sets the acceleration to its maximum; it decays to zero in a third of a second and
    // then snaps to the minimum, so the speed gains at most ~0.83 per tap and falls back at 5/s.
    mTouchAcc += dt * Touch_MaxAcc * -3.f;
    if (mTouchAcc < 0.f) mTouchAcc = Touch_MinAcc;
    mTouchAcc = std::clamp(mTouchAcc, Touch_MinAcc, Touch_MaxAcc);
    const bool inMenus = ViewSeams::OpenWindowCount() >= kWindowsBlockingTaps;
    // Menus only mask the tap: mTouchAcc keeps decaying underneath, so a tap made there does not
    // wait to take effect when the windows close.
    const float acc = inMenus ? Touch_MinAcc : mTouchAcc;
    mTouchSpeed = std::clamp(mTouchSpeed + acc * dt, 1.f, Touch_MaxSpeed);
    // At rest the scale is exactly 1; at the default top speed of 2 it is 1 * 0.1 / 2 + 1 = 1.05.
    if (mEnableScaleScene) ViewSeams::ScaleScene((mTouchSpeed - 1.f) * 0.1f / Touch_MaxSpeed + 1.f);
}

void DataMgr::ClearData() {
    BaseDataMgr<DataMgr>::ClearData();
}

void DataMgr::SaveData() {
    engine::Log::Info("DataMgr SaveData");
    OnSaving.EmitKept();
    engine::SettingsStore::Instance().Flush();
}

int DataMgr::NewItemID() {
    // The counter is raised before it is read, so with the default of 0 the first id is 1.
    mMaxItemID->SetVal(mMaxItemID->Val() + 1);
    return mMaxItemID->Val();
}

void DataMgr::SetSID(int value) {
    // The stored value stays below INT_MAX, so adding 1 to SID() cannot overflow.
    m_sid = value == INT_MAX ? 0 : value;
}

float DataMgr::GetSpace(char str) const {
    auto contains = [str](const std::vector<char>& list) {
        return std::find(list.begin(), list.end(), str) != list.end();
    };
    // The half-width list is searched first and wins if a character is in both; a character in
    // neither gets mDoubleWidth. With the defaults 'i' gives 1, '1' gives 2.75 and '7' gives 3.
    if (contains(mHalfStr)) return mHalfWidth;
    if (contains(mFullStr)) return mFullWidth;
    return mDoubleWidth;
}

int DataMgr::CommonAD2LimitCount(int adType) const {
    auto found = mCommonAd2CountDict.find(adType);
    // Only a missing entry falls back to the default; a limit of 0 in the table is returned as 0.
    return found != mCommonAd2CountDict.end() ? found->second : mDefaultAdLimitCount;
}

float DataMgr::QueryProfitMultiTime() const {
    if (!ProfitOpen()) return 0.f;
    const double left = mProfitBuff->LeftTimeOfDouble();
    return left > 0.0 ? static_cast<float>(left) : 0.f;
}

void DataMgr::OpenProfitBuff(int secs) {
    mProfitBuff->OpenBuffer(secs == -1 ? MaxProfitSecs : secs);
}

void DataMgr::OpenBoost() {
    BoostOpen = true;
    boostTime = 0.f;
    // Sent on a restart too, so listeners can receive true twice with no false between.
    Brisk::Send::SendMsg(Brisk::SendType::SpeedBoostOpen, {true});
}

void DataMgr::PlayVibrate() {
    Brisk::PlatformManager::Instance().vibrateShort();
}
void DataMgr::LightImpact() {
    Brisk::PlatformManager::Instance().vibrateShort();
}

void DataMgr::ShowRewardAD(const std::string& adName, std::function<void()> doneCallBack) {
    ShowRewardAD(adName, std::move(doneCallBack), nullptr);
}

void DataMgr::ShowRewardAD(const std::string& adName, std::function<void()> doneCallBack,
                           std::function<void()> answered) {
    (void)adName;
    // Reset before the ad-free branch, so the click count starts over for ad-free players as well.
    AdSeams::ResetAdTriggerClickCount();
    if (AdSeams::IsNoAd()) {
        if (doneCallBack) doneCallBack();
        if (answered) answered();
        return;
    }
    // Sound is stopped only on the path that plays a video; the matching false is sent from the
    // callback whatever the result code.
    Brisk::EventManager::Broadcast(Brisk::LGSoundStop(true));
    // The callbacks may arrive after this manager is gone, so they hold nothing of it.
    Brisk::PlatformManager::Instance().showVideo(
        [done = std::move(doneCallBack), answered = std::move(answered)](int code, const std::string&) {
            Brisk::EventManager::Broadcast(Brisk::LGSoundStop(false));
            // Code 0 means the video paid out. The reward runs first, then `answered`, then the
            // broadcast, so listeners to LGRVRewardUser see the reward already given. Any other
            // code runs `answered` alone.
            if (code == 0 && done) done();
            if (answered) answered();
            if (code == 0) Brisk::EventManager::Broadcast(Brisk::LGRVRewardUser());
        });
}

void DataMgr::ShowIntertitialAd() {
    engine::Log::Info("DataMgr  ShowInterstitialAD ");
    AdSeams::ResetAdTriggerClickCount();
    Brisk::PlatformManager::Instance().showAd("interstitial", nullptr, nullptr);
}

void DataMgr::IntertitialAdEnd(int code, const std::string& err) {
    (void)err;
    Brisk::EventManager::Broadcast(Brisk::LGSoundStop(false));
    if (code == 0) Brisk::EventManager::Broadcast(Brisk::LGInterShown());
}

void DataMgr::ShowBannerAD() {
    Brisk::PlatformManager::Instance().showBanner(false);
}
void DataMgr::HideBannerAD() {
    Brisk::PlatformManager::Instance().hideBanner();
}

float DataMgr::mBannerHeight() const {
    // The height test also guards the division below.
    if (!AdSeams::IsShowBanner(mIsShowBanner) || mScreenHeight <= 0) return 0.f;
    // The room shrinks as the screen grows: a height of 1920 gives about 116.7, and 960 gives
    // twice that.
    return 224112.f / static_cast<float>(mScreenHeight);
}

void DataMgr::ShowRewardMsg() {
    ViewSeams::ShowTip(AdSeams::IsNoAd() ? Strings.DebugForNoRewardAD : Strings.DebugForRewardAD);
}

void DataMgr::ShowIntertitialMsg() {
    ViewSeams::ShowTip(AdSeams::IsNoAd() ? Strings.DebugForNoIntertitialAd : Strings.DebugForIntertitialAd);
}

}  // namespace Kiln
