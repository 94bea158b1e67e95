/*
 * Ties research to the side panel and the debug menu through small callbacks. They look up windows
 * and managers only when run, so no pointer is kept between calls.
 */
#include "launch/UpgradeEntries.h"

#include "data/DataMgr.h"
#include "debug/DebugMgr.h"
#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "ui/FeaturePanel.h"
#include "ui/ResetFloorWindow.h"
#include "ui/UpgradeWindow.h"
#include "ui/WindowMgr.h"

namespace Kiln {

namespace {
void OpenResetFloorWindow() {
    Brisk::WindowMgr::Instance().OpenWindow("ResetFloorWindow");
    // The data can only be set once the window is open; if no instance came up, the call is
    // skipped.
    if (ResetFloorWindow* window = ResetFloorWindow::Instance())
        window->SetData(FactoryMgr::Instance().CurFacID(), 1, 0, 1.5);
}

// Covers the items of all types, not just the current factory's. Each item is raised until Upgrade
// returns false, so the loop relies on Upgrade refusing at some level.
void MaxEveryItem() {
    for (auto& [type, items] : UpgradeMgr::Instance()->upgradeDic)
        for (auto& item : items)
            while (item->Upgrade(true)) {
            }
}
}  // namespace

void AddUpgradePanelEntries() {
    FeaturePanel::Add(FeatureEntry{"btnUpgrade", "Research", "RefTextures/Upgrade_Research",
                                   [] { Brisk::WindowMgr::Instance().OpenWindow("UpgradeWindow"); },
                                   [] {
                                       // With no manager the count is 0, so the panel can ask at
                                       // any time.
                                       if (!UpgradeMgr::HasInstance()) return 0;
                                       return UpgradeMgr::Instance()->GetCanUpgradeCount(
                                           FactoryMgr::Instance().CurFacID());
                                   }});
}

void AddUpgradeDebugCommands(Brisk::DebugMgr& debug) {
    debug.AddDebugMenu("研究窗口", [] { Brisk::WindowMgr::Instance().OpenWindow("UpgradeWindow"); });
    debug.AddDebugMenu("重置楼层窗口", [] { OpenResetFloorWindow(); });
    debug.AddDebugMenu("加钻石", [] { DataMgr::Instance()->AddDiamond(100.0); });
    debug.AddDebugMenu("研究全满", [] { MaxEveryItem(); });
}

}  // namespace Kiln
