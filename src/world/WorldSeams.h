#pragma once

#include <functional>
#include <optional>

#include "engine/ui/UiRect.h"

namespace Kiln {

/// Where the board may be drawn on the screen, pixels with the origin bottom-left: the room
/// between the top bar and the bottom buttons, and a control inside it the board must not pass
/// under (the ball chip; an empty rectangle: none).
struct BoardScreenArea {
    engine::UiRect free;
    engine::UiRect avoid;
};

/// What the factory view asks of the windows above it. The windows install the hooks at start-up
/// (InstallViewSeams); a call before that logs once and does nothing, so tools run the world alone.
class WorldSeams {
public:
    /// NewWorldWindow.OpenWindow: the offer to unlock the shown factory for `cost` coins.
    static inline std::function<void(bool canUnlock, double cost)> sOpenNewWorldWindow;

    static void OpenNewWorldWindow(bool canUnlock, double cost);

    /// The main window's free room for the board; nothing while no window says (the board keeps
    /// its table framing).
    static inline std::function<std::optional<BoardScreenArea>()> sBoardScreenArea;

    static std::optional<BoardScreenArea> BoardArea();

    /// Drops every hook (tests, restart).
    static void Reset();
};

}  // namespace Kiln
