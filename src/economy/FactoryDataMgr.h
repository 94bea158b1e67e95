#pragma once

#include <map>
#include <memory>
#include <string>

#include "data/CheckResult.h"
#include "economy/EconomyInterfaces.h"
#include "economy/FactoryInfo.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/messages/UIEvents.h"
#include "framework/singleton/LogicSingleton.h"

namespace Kiln {

/// The endless chain of factories: which one is on screen, unlocking the next, switching between
/// them, and the background income of the factories the player has left. It answers the facade
/// (income, factory, hero, coin) for the factory on screen.
class FactoryDataMgr : public Brisk::LogicSingleton<FactoryDataMgr>,
                       public IModeIncome,
                       public IModeFacory,
                       public IModeHero,
                       public ICoin {
public:
    ~FactoryDataMgr() override;

    void Init() override;
    /// Background income, once a second; called every frame.
    void LogicUpdate();

    /// The factory with that id, created on first request; null outside [MinFactoryID, MaxFactoryID].
    FactoryInfo* FactoryOfID(int facID);
    FactoryInfo* CurFactoryInfo() { return FactoryOfID(CurFacID()); }
    /// The neighbours of the factory on screen if they were created already; never creates one.
    FactoryInfo* LastFactoryInfo() const;
    FactoryInfo* NextFactoryInfo() const;
    bool IsShowPre() const;
    bool IsShowNext();
    bool IsShowUnlock();
    /// Moves to the next (true) or previous factory, unlocked or not.
    void NextFactor(bool isNext);

    /// Unlocking paid from the balance of factory facID - 1 (the unlock button).
    double UnlockCost(int facID) const;
    CheckResult CanUnlock(int facID);
    bool TryUnlock(int facID);
    bool UnlockAndEnter(int facID);
    /// Unlocking paid from the current balance (the new-world window).
    CheckResult CanUnlockByGlobal(int facID);
    bool TryUnlockByGlobal(int facID);
    void DebugUnlock(int facID);
    void DebugUnlockAndEnter(int facID);

    // Coins when the factory scene is set up (on every FactoryChange).
    /// Adds 100 coins to a current balance below 100.
    void ApplyCoinTopUp();
    /// After a switch the factory left, the one entered and the one beyond it hold the same balance.
    void ApplyCoinCarryOver();

    // The facade.
    double IncomeBasePerSec() override;
    double IncomePerSec();
    int CurFacID() const override { return mKeyCurFacID->Val(); }
    bool UnlockCurWorld() override;
    int CurMaxHeroLevel() override;
    std::string CurMaxHeroShowPrefab() override;
    CoinBean* mCoinBean() override;
    float mBannerPosY() const;

    std::map<int, std::unique_ptr<FactoryInfo>> mFactoryDic;
    std::unique_ptr<Brisk::IntCfgKey> mKeyCurFacID;
    int MaxFactoryID = 0;
    int MinFactoryID = 0;
    float timer = 0.f;
    bool mIsNext = true;

private:
    /// Moves the player; the next set-up carries the balance over from the side `mIsNext` names.
    void MoveTo(int facID, bool isNext);
    CheckResult CanUnlockFrom(int facID, CoinBean* payer);
    bool TryUnlockFrom(int facID, CoinBean* payer);
    CoinBean* PreviousBalance(int facID);
    void OnSummonHeroByAD(const Brisk::UIEventSummonHeroByAD& evt);
    void OnHeroSelected(const Brisk::UIEventHeroSelected& evt);
    void OnEnterNextWorld(const Brisk::UIEventEnterNextWorld& evt);
    void Listen(bool listen);

    /// The player moved to another factory and its set-up has not carried the balance yet. Only a
    /// move carries: a set-up of the same factory (after an unlock in place) would otherwise copy
    /// a neighbour's balance over the payment.
    bool mIsCarryPending = false;
    bool mListening = false;
};

}  // namespace Kiln
