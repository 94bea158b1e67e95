/*
 * Dispatches calls on a Java interface to C++ handlers by method name, and wraps a plain C++
 * action as a Runnable for an activity's runOnUiThread.
 */
#include "engine/bridge/JavaProxy.h"

#include "engine/bridge/AndroidUiThread.h"

namespace engine {

JavaProxy& JavaProxy::On(const std::string& method, Handler handler) {
    mHandlers[method] = std::move(handler);
    return *this;
}

JavaValue JavaProxy::Invoke(const std::string& method, const JavaArgs& args) const {
    auto it = mHandlers.find(method);
    // On() accepts an empty handler, and calling an empty std::function would throw, so that case
    // answers null as well.
    if (it == mHandlers.end() || !it->second) return {};
    return it->second(args);
}

std::shared_ptr<JavaProxy> MakeJavaRunnable(std::function<void()> action) {
    auto proxy = std::make_shared<JavaProxy>("java.lang.Runnable");
    proxy->On("run", [action = std::move(action)](const JavaArgs&) {
        if (action) action();
        return JavaValue();
    });
    return proxy;
}

JavaResult RunOnUiThread(const JavaObject& activity, std::function<void()> action) {
    return activity.Call("runOnUiThread", {MakeJavaRunnable(std::move(action))});
}

}  // namespace engine
