/*
 * Wraps the Java bridge calls that the Android adapter shares: checking results, running work on
 * the UI thread, and adding or destroying ad objects there. The two checking functions differ in
 * where they log, so code inside a UI-thread action uses VivoExpectOnUi and other code uses
 * VivoExpect. Failures are logged and execution continues with whatever object the result holds.
 */
#include "platform/VivoClasses.h"

#include "engine/bridge/AndroidUiThread.h"
#include "engine/bridge/JavaClass.h"
#include "engine/bridge/JavaObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/SDKUtil.h"

namespace Brisk {

engine::JavaObject VivoExpect(const engine::JavaResult& result, const std::string& what) {
    if (!result) engine::Log::Error("VIVO " + what + " 调用失败: " + result.error);
    return result.value.AsObject();
}

engine::JavaObject VivoExpectOnUi(const engine::JavaResult& result, const std::string& what) {
    if (!result) {
        // The line is built now because result is only a reference and may be gone when the posted
        // task runs.
        std::string line = "VIVO " + what + " 调用失败: " + result.error;
        engine::MainThreadDispatcher::Post([line] { engine::Log::Error(line); });
    }
    return result.value.AsObject();
}

namespace {
// RelativeLayout.LayoutParams sizes: MATCH_PARENT and WRAP_CONTENT.
constexpr int kMatchParent = -1;
constexpr int kWrapContent = -2;

}  // namespace

void VivoRunOnUiThread(std::function<void()> action) {
    engine::JavaObject activity = VivoExpect(SDKUtil::GetCurrentActivity(), "currentActivity");
    VivoExpect(engine::RunOnUiThread(activity, std::move(action)), "runOnUiThread");
}

void VivoAddContentView(const engine::JavaObject& view, std::initializer_list<const char*> rules) {
    // An initializer_list does not own its elements beyond the call, so the names are copied into
    // strings that the queued action can keep.
    std::vector<std::string> names(rules.begin(), rules.end());
    VivoRunOnUiThread([view, names] {
        engine::JavaObject activity = VivoExpectOnUi(SDKUtil::GetCurrentActivity(), "currentActivity");
        engine::JavaObject layout =
            VivoExpectOnUi(engine::JavaObject::New(VivoClasses::kLayoutParams, {kMatchParent, kWrapContent}),
                           "LayoutParams");
        engine::JavaClass relativeLayout(VivoClasses::kRelativeLayout);
        // Each name is read as a static field of RelativeLayout, and its value is the rule passed
        // to addRule.
        for (const std::string& name : names)
            VivoExpectOnUi(layout.Call("addRule", {relativeLayout.GetStatic(name).value}), "addRule");
        VivoExpectOnUi(activity.Call("addContentView", {view, layout}), "addContentView");
    });
}

void VivoDestroyOnUiThread(const engine::JavaObject& object) {
    if (!object) return;
    // Capturing the object by value keeps the handle alive until the action runs.
    VivoRunOnUiThread([object] { VivoExpectOnUi(object.Call("destroy"), "destroy"); });
}

}  // namespace Brisk
