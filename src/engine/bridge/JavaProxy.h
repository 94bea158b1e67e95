#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/bridge/JavaValue.h"

namespace engine {

/// A Java interface implemented in C++: the Java side calls its methods by name and the bridge
/// runs the handler of that name. Handlers run on the calling Java thread, which is seldom the
/// main thread; set every handler before handing the proxy to Java, then leave it unchanged.
class JavaProxy {
public:
    using Handler = std::function<JavaValue(const JavaArgs& args)>;

    explicit JavaProxy(std::string interfaceName) : mInterface(std::move(interfaceName)) {}

    const std::string& interfaceName() const { return mInterface; }
    JavaProxy& On(const std::string& method, Handler handler);
    bool Handles(const std::string& method) const { return mHandlers.count(method) != 0; }

    /// Runs the handler named `method`; a method without one answers null, as an empty Java
    /// method body would.
    JavaValue Invoke(const std::string& method, const JavaArgs& args = {}) const;

private:
    std::string mInterface;
    std::map<std::string, Handler> mHandlers;
};

/// A "java.lang.Runnable" whose run() calls `action`.
std::shared_ptr<JavaProxy> MakeJavaRunnable(std::function<void()> action);

}  // namespace engine
