#pragma once

#include <string>
#include <vector>

#include "data/FeatureSwitches.h"
#include "data/LaunchTuning.h"
#include "launch/Launch.h"

namespace Brisk {
class DebugMgr;
}

namespace Kiln {

class GameViewMgr;

/// The game's launch component: switches the optional managers on, loads the game's three
/// tables, creates the economy and the views, and drives them every frame. It also carries the
/// game's tuning values (its LaunchTuning half), which the economy, the world and the windows read.
class GameLaunch : public Brisk::Launch<GameLaunch>, public LaunchTuning {
public:
    GameLaunch();

    bool IsLaunchReady() const override { return mIsIninted(); }
    const std::string& ProjectShortName() const override { return mProjectShortName; }

    /// Drops the logic managers, newest first, while the scene and the message tables they are
    /// subscribed to still exist (process end, or a test starting a new game).
    static void ReleaseManagers();

protected:
    void OnPreInit() override;
    void OnProcessRefDatas(std::vector<engine::Routine>& coList) override;
    void OnInitLogic() override;
    void OnLogicUpdate() override;
    void OnReady() override;
    std::string CheckContent() override;

private:
    /// The factory view beside this component, kept once found (the game loop calls it each frame).
    GameViewMgr* mView = nullptr;
    /// Switches the optional subsystems of this run on or off (before the tables load).
    void ApplyFeatures(const FeatureSet& features);
    /// The game's debug commands, all acting on the current factory.
    void RegisterDebugCommands();
    void RegisterTipCommands(Brisk::DebugMgr& debug);
    /// The tables of the switched-on spin and shop against what shows them; empty when usable.
    std::string CheckFeatureContent();
};

}  // namespace Kiln
