#pragma once

namespace Brisk {
class DebugMgr;
}

namespace Kiln {

/// The research window's button on the main window's side panel, its red point counting the
/// items that can be bought now. Added by the launch once the upgrade manager exists.
void AddUpgradePanelEntries();
/// Developer shortcuts for research: the windows, diamonds and free levels.
void AddUpgradeDebugCommands(Brisk::DebugMgr& debug);

}  // namespace Kiln
