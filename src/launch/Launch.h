#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/keys/ScalarCfgKeys.h"
#include "framework/singleton/TzSceneSingleton.h"

namespace Brisk {

/// The framework half of the launch component: start-up order, the table routine, the manager
/// creation order and the per-frame order of the managers. The game fills in the hooks.
template <class T>
class Launch : public TzSceneSingleton<T> {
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
    bool mEnableFlashTxt = false;
    std::string mProjectShortName;
    std::unique_ptr<StringCfgKey> mGameVersion;
    bool mIsUpdateDataMgr = true;
    bool mIsUpdateOtherMgr = true;
    bool mIsUpdateCameraMgr = true;
    bool mIsUpdateGameLogic = true;
    /// Tools and tests that drive the managers themselves switch the start-up routine off.
    bool mRunClientOnStart = true;

    bool mIsIninted() const { return inited; }
    std::string ProjectResPath(const std::string& path) const;

protected:
    virtual void OnVersionInit(const std::string& /*ver*/) {}
    virtual void OnVersionUpgrade(const std::string& /*oldVer*/, const std::string& /*newVer*/) {}
    virtual void OnPreInit() {}
    virtual void OnProcessRefDatas(std::vector<engine::Routine>& /*coList*/) {}
    virtual void OnInitLogic() {}
    virtual void OnLogicUpdate() {}

    bool inited = false;
};

template <class T>
std::string Launch<T>::ProjectResPath(const std::string& path) const {
    return mProjectShortName + "/" + path;
}

}  // namespace Brisk
