#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "economy/MetaSeams.h"
#include "framework/singleton/LogicSingleton.h"
#include "framework/timing/CountDown.h"
#include "meta/FlyBtnLogic.h"

namespace Kiln {

/// The member name of a kind ("Coin"); ad names and log lines use it.
const char* FlyRewardTypeName(FlyRewardType type);

/// Timers and state of the flying rewards: one crosses the screen every MaxShowFlyTime seconds of
/// play, a declined offer becomes a fly button for MaxAdBtnSecs seconds, and auto-collect runs for
/// MaxAutoCollectSecs. Nothing is saved: a restart begins with none of them.
class FlyMgr : public Brisk::LogicSingleton<FlyMgr> {
public:
    using FuncCheckAddHero = std::function<bool()>;

    std::unique_ptr<Brisk::CountDown> mAutoCountDown;
    /// Whether a hero can be added now; handed over by the factory registry.
    FuncCheckAddHero mFuncCheckAddHero;
    std::map<FlyRewardType, FlyBtnLogic> mFlyBtnLogics;
    /// Cleared while the player is in the drop game.
    bool IsEnableFly = true;
    /// Seconds of enabled play towards the next flying reward.
    float curShowFlyTime = 0.f;
    /// Seconds auto-collect has been running.
    float mAutoCollectTime = 0.f;

    void Init() override;
    ~FlyMgr() override;
    void Clear() {}
    void LogicUpdate();

    bool IsFlyTypeEnable(FlyRewardType type) const;
    void OpenFlyBtn(FlyRewardType type);
    void CloseFlyBtn(FlyRewardType type);
    /// A flying reward now, unless no kind can be offered: then the timer only starts again.
    void OpenFly();
    /// Starts auto-collect, or restarts a running one from full.
    void OpenAutoCollect();
    /// Seconds of auto-collect left.
    float GetAutoCollectTime() const;
    void DebugFlyAddHero();
    void DebugFlyCoin();

    /// The kinds a flying reward may carry now, in the order of FlyRewardTypes.
    const std::vector<FlyRewardType>& FlyCandidates();
    /// One of the candidates at a uniformly random index; none when there is no candidate.
    std::optional<FlyRewardType> PickFlyType();

    bool IsShowFly() const { return mIsShowFly; }
    /// The flying object clears it when it disappears.
    void SetIsShowFly(bool shown) { mIsShowFly = shown; }
    bool AutoCollectOpen() const { return mAutoCollectOpen; }

private:
    void UpdateFlyTime();
    void UpdateAutoCollect();
    void InstallSeams();
    bool IsCandidate(FlyRewardType type) const;

    bool mIsShowFly = false;
    bool mAutoCollectOpen = false;
    std::vector<FlyRewardType> mCandidates;
};

}  // namespace Kiln
