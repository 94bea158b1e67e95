#pragma once

#include <functional>

namespace Kiln {

/// What the factory view asks of the windows above it. The windows install the hooks at start-up
/// (InstallViewSeams); a call before that logs once and does nothing, so tools run the world alone.
class WorldSeams {
public:
    /// NewWorldWindow.OpenWindow: the offer to unlock the shown factory for `cost` coins.
    static inline std::function<void(bool canUnlock, double cost)> sOpenNewWorldWindow;

    static void OpenNewWorldWindow(bool canUnlock, double cost);

    /// Drops every hook (tests, restart).
    static void Reset();
};

}  // namespace Kiln
