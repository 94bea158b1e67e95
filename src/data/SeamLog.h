#pragma once

namespace Kiln {

/// For a seam call: true when its hook is `installed`. Otherwise logs the missing-instance line of
/// `owner` (the view or manager that installs the hook), once per owner, and returns false; a
/// headless tool would else log it on every tap.
bool SeamInstalled(bool installed, const char* owner);
/// Logs the missing owners again from now on (tests, restart).
void ForgetMissingSeams();

}  // namespace Kiln
