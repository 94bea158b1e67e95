#pragma once

#include <algorithm>
#include <deque>
#include <map>
#include <vector>

#include "framework/messages/BroadcastCallBack.h"
#include "framework/singleton/TzSingleton.h"

namespace Brisk {

/// A hub of numbered messages: per message id, an ordered list of callbacks.
template <class T, class K>
class BaseSend : public TzSingleton<K> {
public:
    std::map<T, std::vector<BroadcastCallBack>> broadcastTable;

    /// Appends `_callback` to the list of `_type` unless it is already there.
    void BaseRegisterMsg(T _type, const BroadcastCallBack& _callback) {
        auto& list = broadcastTable[_type];
        if (std::find(list.begin(), list.end(), _callback) == list.end()) list.push_back(_callback);
    }

    /// Removes `_callback` from the list of `_type`; the (maybe empty) list stays in the table.
    void BaseUnregisterMsg(T _type, const BroadcastCallBack& _callback) {
        auto found = broadcastTable.find(_type);
        if (found == broadcastTable.end()) return;
        auto& list = found->second;
        auto it = std::find(list.begin(), list.end(), _callback);
        if (it != list.end()) list.erase(it);
    }

    /// Calls every callback of `_type` with `_objs`. Runs over a copy of the list, so callbacks
    /// registered or removed meanwhile do not change this dispatch. The copy goes into a buffer
    /// kept for this depth of dispatch (a callback may send again), so no list is allocated per send.
    void BaseSendMsg(T _type, const BroadcastArgs& _objs) {
        auto found = broadcastTable.find(_type);
        if (found == broadcastTable.end() || found->second.empty()) return;
        if (mDepth == mSnapshots.size()) mSnapshots.emplace_back();
        std::vector<BroadcastCallBack>& copy = mSnapshots[mDepth++];
        copy.assign(found->second.begin(), found->second.end());
        for (const auto& callback : copy)
            callback(_objs);
        copy.clear();
        --mDepth;
    }

private:
    // A deque: a nested dispatch adding a depth leaves the outer buffers where they are.
    std::deque<std::vector<BroadcastCallBack>> mSnapshots;
    std::size_t mDepth = 0;
};

}  // namespace Brisk
