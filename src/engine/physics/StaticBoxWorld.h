#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <btBulletDynamicsCommon.h>

namespace engine {

/// Bullet's dynamics world over a box-tree broadphase, refitting the boxes of static colliders
/// only when they moved or changed shape. Bullet recomputes and re-files every object's box each
/// step; for a board that stands still that gives the same box and the same trees, so here only
/// the broadphase's bookkeeping is redone for it, exactly as an equal box would redo it. The mark
/// lives on the Bullet object (its user index 2), so the check touches nothing else.
class StaticBoxWorld final : public btDiscreteDynamicsWorld {
public:
    /// To be called whenever a static object's pose or shape changes (and when it is added).
    static void MarkMoved(btCollisionObject& object) { object.setUserIndex2(kMoved); }

    StaticBoxWorld(btDispatcher* dispatcher, btDbvtBroadphase* broadphase, btConstraintSolver* solver,
                   btCollisionConfiguration* config)
        : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), mBroadphase(*broadphase) {}

    void updateAabbs() override;

private:
    static constexpr int kMoved = 0;
    static constexpr int kBoxKept = 1;

    /// True when the object is an unmoved static whose box was kept.
    bool KeepStaticBox(btCollisionObject& object);

    btDbvtBroadphase& mBroadphase;
};

}  // namespace engine
