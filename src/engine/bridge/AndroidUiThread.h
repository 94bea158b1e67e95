#pragma once

#include <functional>

#include "engine/bridge/JavaObject.h"

namespace engine {

/// Runs `action` on the phone's UI thread: `activity.runOnUiThread(Runnable)`. Views are added and
/// removed there. The action runs later, on that thread, never during this call.
JavaResult RunOnUiThread(const JavaObject& activity, std::function<void()> action);

}  // namespace engine
