/*
 * Fills the function slots through which lower layers reach windows and camera without including
 * their headers. Each slot gets a lambda that captures nothing and finds its target when called,
 * so installing does not need the windows to exist yet, and running it again just assigns the same
 * behaviour.
 */
#include "ui/InstallViewSeams.h"

#include "data/ViewSeams.h"
#include "economy/MetaSeams.h"
#include "ui/MainWindow.h"
#include "ui/MsgTipWindow.h"
#include "ui/NewWorldWindow.h"
#include "ui/OfflineWindow.h"
#include "ui/WindowMgr.h"
#include "world/CameraMgr.h"
#include "world/WorldSeams.h"

namespace Kiln {

void InstallViewSeams() {
    using Brisk::WindowMgr;
    ViewSeams::sShowTip = [](const std::string& text) { Brisk::MsgTipWindow::ShowTip(text); };
    ViewSeams::sOpenWindow = [](const std::string& name) { WindowMgr::Instance().OpenWindow(name); };
    ViewSeams::sCloseWindow = [](const std::string& name) { WindowMgr::Instance().CloseWindow(name); };
    ViewSeams::sOpenWindowCount = [] { return WindowMgr::Instance().OpenCount(); };
    ViewSeams::sScaleScene = [](float multi) { CameraMgr::Instance()->ScaleScene(multi); };
    MetaSeams::sOpenOfflineWindow = [](std::int64_t secs) { OfflineWindow::OpenWindow(secs); };
    WorldSeams::sBoardScreenArea = [] { return MainWindow::FreeRoomForBoard(); };
    WorldSeams::sOpenNewWorldWindow = [](bool canUnlock, double cost) {
        // With no such window present the request is dropped.
        if (NewWorldWindow* window = NewWorldWindow::Instance()) window->OpenWindow(canUnlock, cost);
    };
}

}  // namespace Kiln
