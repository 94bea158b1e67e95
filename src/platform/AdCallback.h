#pragma once

#include <functional>
#include <string>

namespace Brisk {

/// Outcome codes of an ad request.
enum AdCode : int { AdCode_Success = 0, AdCode_Closed = 1, AdCode_Failed = 2 };

/// Ad outcome callback: code 0 rewarded (or shown and closed), 1 closed early, 2 failed; and a
/// message text. Always called on the main thread.
using AdCallback = std::function<void(int code, const std::string& message)>;

}  // namespace Brisk
