/*
 * Forwards requests for tips, windows and camera scaling to hooks kept in static std::function
 * members. The forwarders first pass SeamInstalled the hook's state and the name of its expected
 * owner, and call the hook only when it returns true.
 */
#include "data/ViewSeams.h"

#include "data/SeamLog.h"

namespace Kiln {

void ViewSeams::ShowTip(const std::string& text) {
    if (SeamInstalled(static_cast<bool>(sShowTip), "MsgTipWindow")) sShowTip(text);
}

void ViewSeams::OpenWindow(const std::string& name) {
    if (SeamInstalled(static_cast<bool>(sOpenWindow), "WindowMgr")) sOpenWindow(name);
}

void ViewSeams::CloseWindow(const std::string& name) {
    if (SeamInstalled(static_cast<bool>(sCloseWindow), "WindowMgr")) sCloseWindow(name);
}

int ViewSeams::OpenWindowCount() {
    // With no hook the answer is 0, which a caller can't tell from a window manager that has
    // nothing open.
    return SeamInstalled(static_cast<bool>(sOpenWindowCount), "WindowMgr") ? sOpenWindowCount() : 0;
}

void ViewSeams::ScaleScene(float multi) {
    if (SeamInstalled(static_cast<bool>(sScaleScene), "CameraMgr")) sScaleScene(multi);
}

void ViewSeams::Reset() {
    sShowTip = nullptr;
    sOpenWindow = nullptr;
    sCloseWindow = nullptr;
    sOpenWindowCount = nullptr;
    sScaleScene = nullptr;
    ForgetMissingSeams();
}

}  // namespace Kiln
