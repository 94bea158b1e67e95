#pragma once

#include <memory>
#include <string>

#include "data/refs/RefHero.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/messages/LogicEvents.h"
#include "framework/observable/StateVal.h"

namespace Kiln {

class DataMgr;
class FactoryInfo;

/// One ball of a factory: its level, the coins one hit earns and the speeds its view runs at.
/// Heroes of the deputy area share the id -1 and are never saved in the factory's id list.
class HeroInfo {
public:
    HeroInfo(FactoryInfo* factoryInfo, int heroID);
    ~HeroInfo();
    HeroInfo(const HeroInfo&) = delete;
    HeroInfo& operator=(const HeroInfo&) = delete;

    int mLevel() const { return mKeyHeroLV->Val(); }
    /// Stores the level and loads the hero row of that level.
    void SetLevel(int level);
    int mLevelIndex() const { return mLevel() - 1; }
    /// Template of the hero view, and bare name of its show model.
    std::string Prefab() const;
    std::string ShowPrefab() const;

    /// Free to merge (not flying or in the deputy area) and below the factory's top hero level.
    bool CanMerge() const;
    /// Coins one hit earns: GetUnitPrice times the profit multiplier, cached until either changes.
    double UnitPrice() { return mStateUnitPrice.Val(); }
    static double GetUnitPrice(int heroLevel, int facID);

    float Speed() const;
    float SpeedMulti() const;
    /// Path speeds in units per second; "close" heroes (mIsCloseFront) slow down.
    float mMoveSpeed() const;
    float mFastSplineSpeed() const;
    float mSlowSplineSpeed() const;
    float mRiseSpeed() const;
    /// Position of this hero in the factory's heroes sorted by id.
    int mHeroOrder() const;

    /// Raises the level to `minLV` when it is below (the view then swaps the model).
    void TryUpgradeHero(int minLV);
    /// One paying hit: the unit price times `incomeMul` goes to the current balance.
    void TriggerAddCoin(float incomeMul);
    /// Deletes the level key and releases the price's sources.
    void ClearData();
    void Dispose();

    FactoryInfo* mFactoryInfo;
    std::shared_ptr<RefHero> mRefHero;
    std::unique_ptr<Brisk::IntCfgKey> mKeyHeroLV;
    /// Cleared by the view while the hero flies back after a merge or plays in the deputy area.
    bool mCanMerge = true;
    Brisk::StateVal<double> mStateUnitPrice;
    int mHeroID;
    bool mIsCloseFront = false;
    float mFlySpeed = 40.f;
    float mReadyRiseMoveSpeed = 15.f;
    float mKeepDistance = 1.f;
    float mCoinCoolDownTime = 0.1f;
    float mFlashAniSpeed = 2.f;
    bool mIsLoad = false;
    int mQueueNum = -1;
    float mSplinePos = 0.f;

private:
    void LoadRefHero();
    void BindUnitPrice();

    Brisk::LGEventEarnCoin mEarnCoinEvent;
    /// The data manager whose profit notices the price follows; it may be gone before this hero.
    DataMgr* mProfitSource = nullptr;
};

}  // namespace Kiln
