#pragma once

#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Transform;
}

namespace Kiln {

/// Three balls fly to points on a circle round the merge target, then spiral into it while the
/// radius shrinks to zero. The owner updates it every frame and removes it from its finish call.
class MergeAnimProxy {
public:
    using FinishCB = std::function<void(MergeAnimProxy*)>;

    MergeAnimProxy(std::vector<engine::Transform*> balls, engine::Transform* newBall, FinishCB finishCB);

    void BuildData();
    void LogicUpdate();
    /// Returns every ball and the new ball to the pool and forgets them.
    void ClearData();

    std::vector<engine::Transform*> mBalls;
    engine::Transform* mNewBall = nullptr;
    FinishCB mFinishCB;
    std::vector<engine::Vec3> mStartStep1;
    std::vector<engine::Vec3> mStartStep2;
    engine::Vec3 mTarget{0.f, 10.f, 0.f};
    engine::Vec3 mRotationAxis{0.f, 1.f, 0.f};
    engine::Vec3 mRotationStartDir{1.f, 0.f, 0.f};
    float mRotationSpeed = 1500.f;
    float mRotationDis = 1.f;
    float mAnimTimeStep1 = 0.5f;
    float mAnimTimeStep2 = 1.f;
    float mAnimTime = 0.f;
    float mPassTime = 0.f;

private:
    void Spiral(float c);
};

}  // namespace Kiln
