#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace engine {
class Light;
}

namespace Kiln {

enum class HeroMaxLevelRelateType : int { Fixed = 0, ChangeBySize = 1, Unlimited = 2 };
enum class HeroSummonLevelRelateType : int { Fixed2One = 0, ChangeByHeroMax = 1, ChangeBySummonTimes = 2 };

/// The launch component's tuning values, which the economy, the factory view and the windows read.
/// The launch component is this record (it derives from it, and the values are authored on it), so
/// a change made on the launch is what every reader sees. Readers reach it through Launched() or
/// Current() and never include the launch.
class LaunchTuning {
public:
    virtual ~LaunchTuning() = default;

    double mBaseFacUnlockCost = 2000000;
    int mDefaultLayoutLevel = 1;
    HeroMaxLevelRelateType mHeroMaxLevelRelateType = HeroMaxLevelRelateType::ChangeBySize;
    HeroSummonLevelRelateType mHeroSummonLevelRelateType = HeroSummonLevelRelateType::Fixed2One;
    int mHeroSummonLevelRelateVal = 2;
    /// Merge effect: seconds of the flight, of the turn and of the burst; radius of the turn.
    float mMergeFlyTime = 0.3f;
    float mMergeRotationTime = 0.8f;
    float mMergeEffectTime = 0.3f;
    float mMergeRadius = 1.f;
    float mBaseHeroSpeed = 2.f;
    bool mIsFarAwayCameraWhenUpgrade = true;
    int mLevelOfStartScaleCameraInWorldF = 4;
    float mCameraScaleIncrementInWorldF = 0.3f;
    float mCameraRiseIncrementInWorldF = 1.f;
    /// Field of view in degrees.
    float mDefaultCameraInitFOV = 35.f;
    float mWorldFCameraInitFOV = 70.f;
    float mWorldFCameraInitPosY = -2.5f;
    /// Tilt of the jump boards of factories of types D and E, in degrees.
    float mBoardAngle = -20.f;
    /// Euler angles in degrees.
    /// The scene's key light, when the scene hands one over; its start rotation is kept for resets.
    engine::Light* mMainLight = nullptr;
    engine::Vec3 mInitMainLightRotation{0.f};
    /// World positions of the merge points, rebuilt by the factory view from its template.
    std::vector<engine::Vec3> mMergePosList;
    bool mIsComUpLayout = true;
    /// Camera drag allowed; the drop game switches it off while it runs.
    bool mIsEnableDrag = true;

    /// The launch has finished starting the game: its managers exist.
    virtual bool IsLaunchReady() const { return false; }
    /// First folder of every resource path ("Kiln").
    virtual const std::string& ProjectShortName() const;

    /// The running launch's record; null without a launch (tools and tests that run the world alone).
    static LaunchTuning* Launched() { return sLaunched ? sLaunched() : nullptr; }
    /// The running launch's record, or the launch's own defaults without one.
    static const LaunchTuning& Current();

    /// Finds the running launch; installed by the launch component when it is constructed.
    static inline std::function<LaunchTuning*()> sLaunched;

protected:
    LaunchTuning() = default;
    LaunchTuning(const LaunchTuning&) = default;
    LaunchTuning& operator=(const LaunchTuning&) = default;
};

}  // namespace Kiln
