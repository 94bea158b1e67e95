#include "engine/physics/ReservedSolver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletHeap.h"

namespace engine {
namespace {

// Balls resting on a floor, each pair of ball and floor touching at four points: the largest
// contact a manifold holds.
class RestingBalls {
public:
    explicit RestingBalls(int count) {
        mFloor.setCollisionShape(&mBox);
        for (int i = 0; i < count; ++i) {
            btRigidBody::btRigidBodyConstructionInfo info(1.f, nullptr, &mBall, btVector3(0.4f, 0.4f, 0.4f));
            info.m_startWorldTransform.setOrigin(btVector3(static_cast<float>(i) * 2.f, 0.5f, 0.f));
            mBodies.push_back(std::make_unique<btRigidBody>(info));
            mBodies.back()->setLinearVelocity(btVector3(0.f, -1.f, 0.f));
            mObjects.push_back(mBodies.back().get());
            mManifolds.push_back(
                std::make_unique<btPersistentManifold>(&mFloor, mBodies.back().get(), 0, 0.02f, 0.02f));
            for (int p = 0; p < 4; ++p)
                AddPoint(*mManifolds.back(), *mBodies.back(), p);
            mManifoldPointers.push_back(mManifolds.back().get());
        }
    }

    /// Heap blocks Bullet took during one solve of every ball and contact.
    std::size_t HeapBlocksOfASolve(btConstraintSolver& solver) {
        const std::size_t before = BulletHeap::HeapAllocations();
        solver.solveGroup(mObjects.data(), static_cast<int>(mObjects.size()), mManifoldPointers.data(),
                          static_cast<int>(mManifoldPointers.size()), nullptr, 0, mInfo, nullptr, nullptr);
        return BulletHeap::HeapAllocations() - before;
    }

    btVector3 Velocity(int ball) const {
        return mBodies[static_cast<std::size_t>(ball)]->getLinearVelocity();
    }

private:
    static void AddPoint(btPersistentManifold& manifold, const btRigidBody& ball, int index) {
        const btVector3 offset(index % 2 ? 0.1f : -0.1f, -0.5f, index / 2 ? 0.1f : -0.1f);
        const btVector3 onBall = ball.getWorldTransform().getOrigin() + offset;
        // The normal on the ball points towards the floor.
        btManifoldPoint point(onBall, offset, btVector3(0.f, -1.f, 0.f), -0.01f);
        point.m_positionWorldOnA = onBall;
        point.m_positionWorldOnB = onBall;
        manifold.addManifoldPoint(point);
    }

    btBoxShape mBox{btVector3(100.f, 0.5f, 100.f)};
    btSphereShape mBall{0.5f};
    btCollisionObject mFloor;
    btContactSolverInfo mInfo;
    std::vector<std::unique_ptr<btRigidBody>> mBodies;
    std::vector<btCollisionObject*> mObjects;
    std::vector<std::unique_ptr<btPersistentManifold>> mManifolds;
    std::vector<btPersistentManifold*> mManifoldPointers;
};

// Bullet's own solver grows its arrays in the solve that first meets this many bodies and
// contacts; with room made for them, the same solve takes nothing from the heap, again and again,
// and leaves every ball exactly as Bullet's own does.
TEST(ReservedSolverTest, ASolveWithinTheRoomMadeTakesNoHeapAndSolvesTheSame) {
    BulletHeap::Install();
    constexpr int kBalls = 40;
    RestingBalls plainBalls(kBalls);
    RestingBalls reservedBalls(kBalls);

    btSequentialImpulseConstraintSolver plain;
    EXPECT_GT(plainBalls.HeapBlocksOfASolve(plain), 0u);

    ReservedSolver reserved;
    reserved.ReserveBodies(kBalls);
    reserved.ReserveContacts(kBalls * 4);
    EXPECT_EQ(reservedBalls.HeapBlocksOfASolve(reserved), 0u);
    for (int i = 0; i < kBalls; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reservedBalls.Velocity(i), plainBalls.Velocity(i));
        EXPECT_GT(reservedBalls.Velocity(i).y(), -1.f);  // the floor pushed back
    }
    EXPECT_EQ(reservedBalls.HeapBlocksOfASolve(reserved), 0u);
}

}  // namespace
}  // namespace engine
