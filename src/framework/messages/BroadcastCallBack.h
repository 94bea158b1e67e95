#pragma once

#include <any>
#include <vector>

#include "framework/messages/Delegate.h"

namespace Brisk {

/// The loosely typed arguments of a numbered message; empty when the message carries none.
using BroadcastArgs = std::vector<std::any>;

/// A numbered-message callback, removable by identity like any Delegate.
using BroadcastCallBack = Delegate<const BroadcastArgs&>;

}  // namespace Brisk
