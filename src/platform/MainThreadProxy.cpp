/*
 * Queues each Java interface call for the main thread together with its arguments, and turns Java
 * error objects into text.
 */
#include "platform/MainThreadProxy.h"

#include "engine/bridge/JavaObject.h"
#include "engine/core/MainThreadDispatcher.h"

namespace Brisk {

MainThreadProxy::MainThreadProxy(std::string interfaceName, std::weak_ptr<void> life)
    : mProxy(std::make_shared<engine::JavaProxy>(std::move(interfaceName))), mLife(std::move(life)) {}

MainThreadProxy& MainThreadProxy::On(const std::string& method,
                                     std::function<void(const engine::JavaArgs&)> onMain) {
    mProxy->On(method, [life = mLife, onMain = std::move(onMain)](const engine::JavaArgs& args) {
        engine::MainThreadDispatcher::Post([life, onMain, args] {
            // Tested when the call runs, not when it is queued, since the owner may go in between.
            if (!life.expired()) onMain(args);
        });
        // Java gets this empty value without waiting for onMain, so a handler cannot pass a result
        // back.
        return engine::JavaValue();
    });
    return *this;
}

std::string JavaErrorText(const engine::JavaValue& error) {
    engine::JavaObject object = error.AsObject();
    return object ? object.Call("toString").value.AsString() : std::string();
}

}  // namespace Brisk
