#include "engine/physics/StaticBoxWorld.h"

namespace engine {

namespace {

void Unlink(btDbvtProxy* proxy, btDbvtProxy*& head) {
    if (proxy->links[0])
        proxy->links[0]->links[1] = proxy->links[1];
    else
        head = proxy->links[1];
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
}

void PushFront(btDbvtProxy* proxy, btDbvtProxy*& head) {
    proxy->links[0] = nullptr;
    proxy->links[1] = head;
    if (head) head->links[0] = proxy;
    head = proxy;
}

}  // namespace

void StaticBoxWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) continue;
        if (KeepStaticBox(*object)) continue;
        updateSingleAabb(object);
        if (object->getInternalType() == btCollisionObject::CO_COLLISION_OBJECT)
            object->setUserIndex2(kBoxKept);
    }
}

// An equal box changes no tree, but the proxy must still move to the current stage's list: a
// proxy left in an older one is taken for resting and moved to the fixed tree, which would change
// the order in which later pairs are found.
bool StaticBoxWorld::KeepStaticBox(btCollisionObject& object) {
    if (object.getUserIndex2() != kBoxKept) return false;
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    if (!proxy || proxy->stage == btDbvtBroadphase::STAGECOUNT) return false;
    ++mBroadphase.m_updates_call;
    Unlink(proxy, mBroadphase.m_stageRoots[proxy->stage]);
    proxy->stage = mBroadphase.m_stageCurrent;
    PushFront(proxy, mBroadphase.m_stageRoots[proxy->stage]);
    return true;
}

}  // namespace engine
