#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/routine/Routine.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/singleton/CoDelegator.h"
#include "framework/singleton/TzSceneSingleton.h"

namespace Brisk {

/// The framework half of the launch component: start-up order, the table routine, the manager
/// creation order and the per-frame order of the managers. The game fills in the hooks.
/// The manager steps live in LaunchSteps.cpp so this header stays free of game headers.
class LaunchBase {
public:
    bool mEnableUpgrade = false;
    bool mEnableTip = false;
    bool mEnableMission = false;
    bool mEnableAchievement = false;
    bool mEnableShop = false;
    bool mEnableSpin = false;
    bool mEnableRate = false;
    bool mEnableOffline = false;
    bool mEnableFly = false;
    bool mEnableMoreAd = false;
    /// The first hour's progress recorder; no launch of this game switches it on (tests do).
    bool mEnableReport = false;
    bool mEnableFlashTxt = false;
    std::string mProjectShortName;
    std::unique_ptr<StringCfgKey> mGameVersion;
    bool mIsUpdateDataMgr = true;
    bool mIsUpdateOtherMgr = true;
    bool mIsUpdateCameraMgr = true;
    bool mIsUpdateGameLogic = true;
    /// Tools and tests that drive the managers themselves switch the start-up routine off.
    bool mRunClientOnStart = true;

    virtual ~LaunchBase() = default;

    bool mIsIninted() const { return inited; }
    std::string ProjectResPath(const std::string& path) const;
    /// Broadcasts LGEventGameSave; the data manager flushes the save on it.
    void SaveData();

    /// Set when start-up cannot go on (unusable content); the game then quits.
    static inline std::string sFatalError;

protected:
    virtual void OnVersionInit(const std::string& /*ver*/) {}
    virtual void OnVersionUpgrade(const std::string& /*oldVer*/, const std::string& /*newVer*/) {}
    virtual void OnPreInit() {}
    virtual void OnProcessRefDatas(std::vector<engine::Routine>& /*coList*/) {}
    virtual void OnInitLogic() {}
    /// After the game status became Ready (the factory view exists), before loading closes.
    virtual void OnReady() {}
    virtual void OnLogicUpdate() {}
    /// Why the loaded content cannot run the game ("" when it can); checked after the tables.
    virtual std::string CheckContent() { return {}; }

    void LaunchCreated();
    void FirstFrame();
    void FrameUpdate();
    void FocusChanged(bool focus);
    void Quitting();
    engine::Routine ClientRoutine();
    engine::Routine TableRoutine();
    void InitLogic();
    /// The framework's debug commands (clear, income, coins, flying rewards, rating, frame rate).
    void InitBaseCommands();
    void CheckVersion();
    /// Stops the game with `message` (logged as an error).
    void Fail(const std::string& message);

    bool inited = false;
};

template <class T>
class Launch : public TzSceneSingleton<T>, public LaunchBase {
public:
    void InitSingleton() override { LaunchCreated(); }
    void Start() override { FirstFrame(); }
    void Update() override { FrameUpdate(); }
    void OnApplicationFocus(bool focus) override { FocusChanged(focus); }
    void OnApplicationQuit() override { Quitting(); }
};

}  // namespace Brisk
