#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

class Collider;

/// Bullet's dynamics world over a box-tree broadphase, refitting the boxes of static colliders
/// only when they moved or changed shape. Bullet recomputes and re-files every object's box each
/// step; for a board that stands still that gives the same box and the same trees, so here only
/// the broadphase's bookkeeping is redone for it, exactly as an equal box would redo it.
class StaticBoxWorld final : public btDiscreteDynamicsWorld {
public:
    StaticBoxWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                   btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), mBroadphase(*broadphase) {}

    void updateAabbs() override;

private:
    static Collider* StaticColliderOf(const btCollisionObject& object);
    /// True when the object is an unmoved static whose box was kept.
    bool KeepStaticBox(btCollisionObject& object);

    btDbvtBroadphase& mBroadphase;
};

}  // namespace engine
