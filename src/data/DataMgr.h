#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "data/BaseDataMgr.h"
#include "data/BuffInfo.h"
#include "engine/core/Signal.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/messages/LogicEvents.h"
#include "framework/observable/Subject.h"
#include "framework/serialization/SerializableDictionary.h"
#include "framework/timing/CountDown.h"
#include "framework/util/HitStrings.h"

namespace Kiln {

/// Daily ad limits per ad placement. Keyed by the placement's number until the placement
/// enumeration arrives with the ad-trigger managers.
class CommonAd2CountDict : public Brisk::SerializableDictionary<int, int> {
public:
    using Brisk::SerializableDictionary<int, int>::SerializableDictionary;
};

/// Everything global that is not part of one factory: settings, diamonds, play time, the status
/// stack, the speed boost, the double-profit buff, the tap speed, the periodic save and the
/// game's entry points to ads. It also carries the tuning values other managers read; the values
/// below are the defaults a scene may override. The launch calls Init() once, Ready() at the end
/// of start-up and LogicUpdate() every frame.
class DataMgr : public BaseDataMgr<DataMgr> {
public:
    Brisk::HitStrings Strings;
    /// Picture resources of the currency icons.
    std::string Sprite_Coin;
    std::string Sprite_Diamond;
    int MaxShowFlyTime = 60;
    int MaxAdBtnSecs = 15;
    /// AddHero, Boost, Coin, Profit by number, until the flying-reward kinds arrive with their
    /// manager.
    std::vector<int> FlyRewardTypes{0, 2, 3, 4};
    float FlyCashRewardMinSeconds = 60.f;
    float FlyCashRewardMaxSeconds = 90.f;
    int TriggerAdAfterSecs = 120;
    int TriggerAdAfterClickCount = 20;
    bool mIsShowBanner = true;
    std::int64_t OfflineRewardMinSeconds = 60;
    std::int64_t OfflineRewardMaxSeconds = 300;
    float OfflineRewardDefaultMulti = 0.1f;
    int MaxAutoCollectSecs = 60;
    float IntervalOfAutoCollectSecs = 0.5f;
    int MaxProfitSecs = 60;
    float MAX_BOOST_TIME = 60.f;
    bool mIsShowFlyTxt = true;
    bool mUse3DFlyTxt = false;
    /// Character widths of the earnings texts, in units of a narrow character.
    std::vector<char> mHalfStr{'.', 'i'};
    float mHalfWidth = 1.f;
    std::vector<char> mFullStr{'1'};
    float mFullWidth = 2.75f;
    std::vector<char> mDoubleStr{'m'};
    float mDoubleWidth = 3.f;
    bool mShowDecimal = false;
    glm::vec3 FlyEarnTxtOffset{0.f, 0.8f, 0.f};
    float FlyEarnTxtRandom = 0.2f;
    float FlyTxtBaseScale = 0.1f;
    float FlyTxtMultiByLevel = 0.01f;
    float CameraMultiByLevel = 0.3f;
    bool mCanNoAd = false;
    std::string mTmpNoAd = "noadslite";
    std::string mForeverNoAd = "noadsplus";
    int mDefaultAdLimitCount = 10;
    CommonAd2CountDict mCommonAd2CountDict;
    bool mEnableDiamond = false;

    std::unique_ptr<Brisk::IntCfgKey> mMaxItemID;
    std::unique_ptr<Brisk::CountDown> mSaveDataCountDown;
    std::unique_ptr<BuffInfo> mProfitBuff;
    /// Notified whenever the profit multiplier may have changed.
    Brisk::Subject mProfitSubject;
    /// Tapping also zooms the scene a little.
    bool mEnableScaleScene = true;
    float mTouchSpeed = 1.f;
    float Touch_MaxSpeed = 2.f;
    float Touch_MinAcc = -5.f;
    float mTouchAcc = -5.f;
    float Touch_MaxAcc = 5.f;
    static constexpr float Boost_Mul = 2.0f;
    /// Memory only: a boost never survives a restart.
    bool BoostOpen = false;
    float mRealMaxBoostTime = MAX_BOOST_TIME;
    /// Seconds the boost has run.
    float boostTime = 0.f;
    /// Screen height in pixels for the banner room and the scene values that depend on the
    /// screen; follows the drawing surface from Init on (headless: the configured size).
    int mScreenHeight = 1920;

    void Init() override;
    void LogicUpdate() override;
    void ClearData() override;
    void OnDestroy() override;

    void Ready() { ChangeStatus(GameSubStatus::Ready); }
    /// Logs "DataMgr SaveData" and flushes the settings store.
    void SaveData();
    /// Raised right before every flush, so a manager above can stamp what must reach the disk
    /// with it (the offline clock's last-seen time).
    engine::Signal<> OnSaving;

    /// The next id for a new item (heroes), stored at once.
    int NewItemID();
    static int SID() { return m_sid; }
    /// The largest int wraps to 0.
    static void SetSID(int value);

    /// Width of one character of an earnings text.
    float GetSpace(char str) const;
    void SetFlyTxtScale(float value) { FlyTxtBaseScale = value; }
    int CommonAD2LimitCount(int adType) const;

    bool ProfitOpen() const { return mProfitBuff->InEffect(); }
    double QueryProfitMulti() const { return ProfitOpen() ? 2.0 : 1.0; }
    /// Seconds of buff left; 0 when none is running.
    float QueryProfitMultiTime() const;
    /// -1 stands for MaxProfitSecs.
    void OpenProfitBuff(int secs = -1);

    float GetBoostSpeedMul() const { return BoostOpen ? Boost_Mul : 1.f; }
    /// Seconds of boost left.
    float GetBoostTime() const { return mRealMaxBoostTime - boostTime; }
    /// Starts the boost, or restarts a running one from full.
    void OpenBoost();
    void ResetMaxBoostTimeByAdd(float addSecs) { mRealMaxBoostTime = MAX_BOOST_TIME + addSecs; }

    /// Every tap: full acceleration, which then decays (see UpdateTouchSpeed).
    void AddTouchAcc() { mTouchAcc = Touch_MaxAcc; }

    void PlayVibrate();
    void LightImpact();

    bool IsRewardADReady() const { return true; }
    bool IsInterstitialADReady() const { return true; }
    /// Plays a rewarded video and calls `doneCallBack` when it paid out; an ad-free player is
    /// paid at once. `adName` only names the placement for the caller.
    void ShowRewardAD(const std::string& adName, std::function<void()> doneCallBack);
    /// As above; `answered` runs once the video is over, watched or not (a button waiting for the
    /// answer is freed by it).
    void ShowRewardAD(const std::string& adName, std::function<void()> doneCallBack,
                      std::function<void()> answered);
    void ShowIntertitialAd();
    void IntertitialAdEnd(int code, const std::string& err);
    void ShowBannerAD();
    void HideBannerAD();
    /// Room the banner takes at the bottom of the screen; 0 while no banner is shown.
    float mBannerHeight() const;
    void ShowRewardMsg();
    void ShowIntertitialMsg();

    void ReportFloorUnlock(int facID, int floorNum) {
        (void)facID;
        (void)floorNum;
    }
    void PauseEditorGame() {}

private:
    void UpdatePlayTime(float dt);
    void UpdateBoost(float dt);
    void UpdateTouchSpeed(float dt);
    void OnFactoryUnlock(const Brisk::LGEventFactoryUnlock&) { SaveData(); }
    void OnFactoryUpLevel(const Brisk::LGEventFactoryUpLevel&) { SaveData(); }
    void OnFloorUnlock(const Brisk::LGEventFloorUnlock&) { SaveData(); }
    void OnGameSave(const Brisk::LGEventGameSave&) { SaveData(); }
    void ListenToSaves(bool listen);

    static inline int m_sid = 0;
    bool mListening = false;
};

}  // namespace Kiln
