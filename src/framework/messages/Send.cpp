/*
 * Forwards the static calls to the single Send instance, so all callers share the callback table
 * kept in BaseSend.
 */
#include "framework/messages/Send.h"

namespace Brisk {

void Send::RegisterMsg(SendType _type, const BroadcastCallBack& _callback) {
    Instance().BaseRegisterMsg(_type, _callback);
}

void Send::UnregisterMsg(SendType _type, const BroadcastCallBack& _callback) {
    Instance().BaseUnregisterMsg(_type, _callback);
}

void Send::SendMsg(SendType _type, const BroadcastArgs& _objs) {
    Instance().BaseSendMsg(_type, _objs);
}

}  // namespace Brisk
