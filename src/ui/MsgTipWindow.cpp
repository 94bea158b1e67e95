#include "ui/MsgTipWindow.h"

#include "engine/core/Log.h"
#include "ui/WindowMgr.h"

namespace Brisk {

namespace {
std::vector<std::string>& Tips() {
    static std::vector<std::string> tips;
    return tips;
}
}  // namespace

void MsgTipWindow::ShowTip(const std::string& text) {
    Tips().push_back(text);
    engine::Log::Info("Tip: " + text);
    WindowMgr::Instance().OpenWindow("MsgTipWindow");
    // The toast closes itself after a moment; without a view there is nothing to wait for.
    WindowMgr::Instance().CloseWindow("MsgTipWindow");
}

const std::vector<std::string>& MsgTipWindow::ShownTips() {
    return Tips();
}
void MsgTipWindow::ClearShownTips() {
    Tips().clear();
}

}  // namespace Brisk
