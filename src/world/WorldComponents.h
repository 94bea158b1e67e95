#pragma once

namespace Kiln {

/// Makes the world's component types nameable in templates; call before any template loads.
void RegisterWorldComponents();

}  // namespace Kiln
