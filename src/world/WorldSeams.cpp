/*
 * Forwards the world's requests to hooks that the windows install, and copes with a hook that is
 * not set.
 */
#include "world/WorldSeams.h"

#include "data/SeamLog.h"

namespace Kiln {

void WorldSeams::OpenNewWorldWindow(bool canUnlock, double cost) {
    if (SeamInstalled(static_cast<bool>(sOpenNewWorldWindow), "NewWorldWindow"))
        sOpenNewWorldWindow(canUnlock, cost);
}

std::optional<BoardScreenArea> WorldSeams::BoardArea() {
    // An unset hook is an ordinary answer here, so nothing is logged.
    return sBoardScreenArea ? sBoardScreenArea() : std::nullopt;
}

void WorldSeams::Reset() {
    sOpenNewWorldWindow = nullptr;
    sBoardScreenArea = nullptr;
}

}  // namespace Kiln
