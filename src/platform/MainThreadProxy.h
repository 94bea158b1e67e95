#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/bridge/JavaProxy.h"

namespace Brisk {

/// Builds a Java interface proxy whose methods run on the main thread: the SDK calls them on its
/// own threads, each call is queued on the main-thread dispatcher with its arguments and runs
/// there while `life` (the owner's token) still exists.
class MainThreadProxy {
public:
    MainThreadProxy(std::string interfaceName, std::weak_ptr<void> life);

    MainThreadProxy& On(const std::string& method, std::function<void(const engine::JavaArgs&)> onMain);
    std::shared_ptr<engine::JavaProxy> proxy() const { return mProxy; }

private:
    std::shared_ptr<engine::JavaProxy> mProxy;
    std::weak_ptr<void> mLife;
};

/// The text of a Java error object (its toString()), "" when it has none.
std::string JavaErrorText(const engine::JavaValue& error);

}  // namespace Brisk
