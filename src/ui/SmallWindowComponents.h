#pragma once

namespace Kiln {

/// Points the economy's new-floor hook at the real window. The launch calls it when the game
/// logic starts (after a reset of the seams, a new launch installs it again).
void InstallSmallWindowSeams();

}  // namespace Kiln
