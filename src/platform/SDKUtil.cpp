/*
 * Reads the current activity from a static field of the player class and gets the context and the
 * application by calling methods on it.
 */
#include "platform/SDKUtil.h"

#include "engine/bridge/JavaClass.h"
#include "engine/bridge/JavaObject.h"

namespace Brisk {

engine::JavaResult SDKUtil::GetCurrentActivity() {
    engine::JavaClass player(kPlayerClass);
    engine::JavaResult activity = player.GetStatic("currentActivity");
    player.Dispose();
    return activity;
}

namespace {
engine::JavaResult FromActivity(const char* method) {
    engine::JavaResult activity = SDKUtil::GetCurrentActivity();
    // Hands back the failed look-up itself, so the caller sees its error.
    if (!activity) return activity;
    return activity.value.AsObject().Call(method);
}
}  // namespace

engine::JavaResult SDKUtil::GetApplicationContext() {
    return FromActivity("getApplicationContext");
}

engine::JavaResult SDKUtil::GetApplication() {
    return FromActivity("getApplication");
}

}  // namespace Brisk
