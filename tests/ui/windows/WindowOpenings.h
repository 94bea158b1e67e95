#pragma once

#include <functional>
#include <vector>

#include "economy/MetaSeams.h"
#include "ui/NewWorldWindow.h"
#include "ui/WindowMgr.h"

namespace Kiln::test {

/// How a player comes to see one of the small windows.
struct WindowOpening {
    const char* name;
    std::function<void()> open;
    const char* window;  // the window it opens (closed afterwards), or nullptr
};

/// The small windows of main play, each opened as the game opens it.
inline std::vector<WindowOpening> SmallWindowOpenings() {
    auto byName = [](const char* name) { return [name] { Brisk::WindowMgr::Instance().OpenWindow(name); }; };
    return {
        {"SettingsWindow", byName("SettingsWindow"), "SettingsWindow"},
        {"LanguagesWindow", byName("LanguagesWindow"), "LanguagesWindow"},
        {"RateWindow", byName("RateWindow"), "RateWindow"},
        {"NewFloorWindow", [] { MetaSeams::OpenNewFloorWindow("Kiln/ShowHero/ShowBall_A_3", 3, true); },
         "NewFloorWindow"},
        {"NewWorldWindow", [] { NewWorldWindow::Instance()->OpenWindow(false, 2000000.0); },
         "NewWorldWindow"},
        {"FlyRewardWindow_Coin", [] { MetaSeams::OpenFlyRewardWindow(3); }, "FlyRewardWindow"},
        {"FlyRewardWindow_AddHero", [] { MetaSeams::OpenFlyRewardWindow(0); }, "FlyRewardWindow"},
        {"FlyRewardWindow_Boost", [] { MetaSeams::OpenFlyRewardWindow(2); }, "FlyRewardWindow"},
        {"FlyRewardWindow_Profit", [] { MetaSeams::OpenFlyRewardWindow(4); }, "FlyRewardWindow"},
        {"FlyRewardWindow_AutoCollect", [] { MetaSeams::OpenFlyRewardWindow(1); }, "FlyRewardWindow"},
        {"AdHintWindow", byName("AdHintWindow"), "AdHintWindow"},
        {"OfflineWindow", [] { MetaSeams::OpenOfflineWindow(300); }, "OfflineWindow"},
    };
}

}  // namespace Kiln::test
