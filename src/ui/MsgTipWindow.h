#pragma once

#include <string>
#include <vector>

namespace Brisk {

/// The short message toast. Until the windows land a tip is logged, remembered and its window
/// opened through the window manager.
class MsgTipWindow {
public:
    static void ShowTip(const std::string& text);
    /// Tips shown so far, oldest first.
    static const std::vector<std::string>& ShownTips();
    static void ClearShownTips();
};

}  // namespace Brisk
