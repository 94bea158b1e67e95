#include "ui/WindowMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"

namespace Brisk {

void WindowMgr::OpenWindow(const std::string& name) {
    mHistory.push_back(name);
    if (IsOpen(name)) return;
    mOpen.push_back(name);
    engine::Log::Info("WindowMgr open " + name);
    LGEventOpenWindow evt(name);
    EventManager::Broadcast(evt);
}

void WindowMgr::CloseWindow(const std::string& name) {
    auto it = std::find(mOpen.begin(), mOpen.end(), name);
    if (it == mOpen.end()) return;
    mOpen.erase(it);
    engine::Log::Info("WindowMgr close " + name);
    LGEventCloseWindow evt(name);
    EventManager::Broadcast(evt);
}

bool WindowMgr::IsOpen(const std::string& name) const {
    return std::find(mOpen.begin(), mOpen.end(), name) != mOpen.end();
}

}  // namespace Brisk
