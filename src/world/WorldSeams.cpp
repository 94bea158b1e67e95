#include "world/WorldSeams.h"

#include "data/SeamLog.h"

namespace Kiln {

void WorldSeams::OpenNewWorldWindow(bool canUnlock, double cost) {
    if (SeamInstalled(static_cast<bool>(sOpenNewWorldWindow), "NewWorldWindow"))
        sOpenNewWorldWindow(canUnlock, cost);
}

void WorldSeams::Reset() {
    sOpenNewWorldWindow = nullptr;
}

}  // namespace Kiln
