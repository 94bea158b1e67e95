/*
 * Offers BaseSend, keyed by SendType, as static calls that need no instance at the call site.
 */
#pragma once

#include "framework/messages/BaseSend.h"
#include "framework/messages/SendType.h"

namespace Brisk {

/// The game's numbered-message hub.
class Send : public BaseSend<SendType, Send> {
public:
    static void RegisterMsg(SendType _type, const BroadcastCallBack& _callback);
    static void UnregisterMsg(SendType _type, const BroadcastCallBack& _callback);
    static void SendMsg(SendType _type, const BroadcastArgs& _objs = {});

    template <class C>
    static void RegisterMsg(SendType _type, C* owner, void (C::*method)(const BroadcastArgs&)) {
        RegisterMsg(_type, BroadcastCallBack(owner, method));
    }
    // The same owner and method give an equal BroadcastCallBack, so none has to be kept. The
    // callback stores a raw owner pointer: unregister before the owner is destroyed.
    template <class C>
    static void UnregisterMsg(SendType _type, C* owner, void (C::*method)(const BroadcastArgs&)) {
        UnregisterMsg(_type, BroadcastCallBack(owner, method));
    }
};

}  // namespace Brisk
