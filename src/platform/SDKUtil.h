#pragma once

#include "engine/bridge/JavaValue.h"

namespace Brisk {

/// Reaches the Android activity and application through the engine's Java player class. Each
/// answer carries the bridge's error when the call failed.
class SDKUtil {
public:
    /// The engine's Java player class, whose static `currentActivity` is the game's activity.
    static constexpr const char* kPlayerClass = "com.kiln.engine.KilnPlayer";

    static engine::JavaResult GetCurrentActivity();
    static engine::JavaResult GetApplicationContext();
    static engine::JavaResult GetApplication();
};

}  // namespace Brisk
