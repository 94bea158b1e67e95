#pragma once

namespace Kiln {

/// Hands the windows and the camera rig to the seams that the data manager, the economy and the
/// factory view call upwards (tips, window opening, scene scaling, the offline and new-world offers).
/// The launch calls it at start-up; fixtures that wire the model without a launch call it too.
void InstallViewSeams();

}  // namespace Kiln
