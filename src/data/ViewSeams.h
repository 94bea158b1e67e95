#pragma once

#include <functional>
#include <string>

namespace Kiln {

/// What the data manager, the economy and the factory view ask of the windows and the camera rig
/// above them. The views install the hooks at start-up (InstallViewSeams); a call before that logs
/// once and does nothing, so the model runs headless and in tests on its own.
class ViewSeams {
public:
    /// MsgTipWindow.ShowTip: the short message toast.
    static inline std::function<void(const std::string& text)> sShowTip;
    /// The window manager's OpenWindow and CloseWindow by window name, and how many are open.
    static inline std::function<void(const std::string& name)> sOpenWindow;
    static inline std::function<void(const std::string& name)> sCloseWindow;
    static inline std::function<int()> sOpenWindowCount;
    /// CameraMgr.ScaleScene: the tap speed-up pulls the camera in (1: no scaling).
    static inline std::function<void(float multi)> sScaleScene;

    static void ShowTip(const std::string& text);
    static void OpenWindow(const std::string& name);
    static void CloseWindow(const std::string& name);
    /// No window manager: nothing is open.
    static int OpenWindowCount();
    static void ScaleScene(float multi);

    /// Drops every hook and logs missing ones again (tests, restart).
    static void Reset();
};

}  // namespace Kiln
