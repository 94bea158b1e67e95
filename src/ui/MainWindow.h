#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"
#include "framework/messages/BroadcastCallBack.h"
#include "framework/messages/LogicEvents.h"
#include "framework/timing/CountDown.h"
#include "ui/BaseWindowWrapper.h"
#include "ui/UiHeroModel.h"
#include "world/WorldSeams.h"
#include "ui/TipBtnView.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Kiln {

class CommonBtn;
class MainBottomView;
class MainRightView;
class MainTopView;
class FactoryInfo;

/// The screen of main play: coins and the income of the neighbouring factories at the top, buff
/// timers, the flying-reward shortcuts on the right, factory navigation and the four upgrades at
/// the bottom. It reads everything from the model and refreshes every 0.5 s, on the messages it
/// listens to and after every button action; it never computes a game value itself.
class MainWindow : public Brisk::BaseWindowWrapper<MainWindow> {
public:
    MainTopView* _mMainTopView = nullptr;
    MainBottomView* _mMainBottomView = nullptr;
    MainRightView* mMainRightView = nullptr;
    int mMaxHeroLVOfAdBtn = 0;
    engine::GameObject* mHeroModelOfAdBtn = nullptr;
    std::unique_ptr<Brisk::CountDown> mCountDown;
    /// Only while tips are switched on.
    std::unique_ptr<TipBtnView> mTipBtnView;

    ~MainWindow() override;

    void InitCtrl() override;
    void LogicUpdate() override;
    void OnPreOpen() override;
    /// Starts the looping music while sound is on.
    void OnOpen() override;
    void OnPreClose() override;
    void InitMsg() override;
    void ClearMsg() override;

    void Refresh() { FixedLogicUpdate(); }
    /// The room the open main window leaves for the board (MainWindowLayout.cpp); nothing while
    /// it is closed or not laid out yet.
    static std::optional<BoardScreenArea> FreeRoomForBoard();
    /// The full refresh (MainWindowRefresh.cpp).
    void FixedLogicUpdate();
    /// Enters the deputy area of the current factory (bound to btnDeputy).
    void OnEnterDeputy();
    /// `count` pooled coin icons burst at `start` (on the plane of `final`) and fly to `final`.
    void ShowFlyEffect(const engine::Vec3& start, const engine::Vec3& final, int count,
                       const engine::Image* icon);

    void LoadFields(const engine::FieldReader& fields) override;

private:
    // Refresh steps (MainWindowRefresh.cpp).
    void RefreshIncomeStrip();
    void RefreshDiamond();
    void RefreshSpeedBuff();
    void RefreshProfitBuff();
    void RefreshNoAd();
    void RefreshFlyBtns();
    void RefreshAddHeroByAD();
    void RefreshHeroNum();
    void RefreshWorldBtn();
    void RefreshUpgradeBtns();

    // Messages and events.
    void ShowFlyCoin(const Brisk::BroadcastArgs& args);
    void SpeedBoostOpen(const Brisk::BroadcastArgs& args);
    void OnProfitBuffChange(const Brisk::BroadcastArgs& args);
    void OnShowFlyBtn(const Brisk::BroadcastArgs& args);
    void OnFactorChange(const Brisk::BroadcastArgs& args);
    void OnUnlockAllView(const Brisk::BroadcastArgs& args);
    void OnSoundChange(const Brisk::LGSoundChange& evt);
    void OnSoundStop(const Brisk::LGSoundStop& evt);

    // Buttons.
    void OnBtnBoost();
    void OnBtnCoins();
    void OnAddHeroByAD();
    void OnProfit();
    void OnBtnPreClick();
    void OnBtnNextClick();
    void OnUnlockFac();
    void OnAddPin(bool isAD);
    void OnLayout(bool isAD);
    void OnHero(bool isAD);
    void OnMerge(bool isAD);
    void OnOpenBallsInfoWindow();
    /// Coin payments also count as a tap towards the interstitial; ad payments do not.
    void AfterUpgrade(bool isAD);

    void Unsubscribe();
    void ConnectButtons();
    void DisconnectButtons();
    void PlayMusic(bool play);

    /// Every connection InitMsg made, dropped again by ClearMsg.
    std::vector<std::function<void()>> mDisconnects;
    UiHeroModel mAdBtnHeroModel;  // the turning model in btnAddHero
};

}  // namespace Kiln
