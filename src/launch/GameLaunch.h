#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "launch/Launch.h"

namespace engine {
class Light;
}

namespace Kiln {

enum class HeroMaxLevelRelateType : int { Fixed = 0, ChangeBySize = 1, Unlimited = 2 };
enum class HeroSummonLevelRelateType : int { Fixed2One = 0, ChangeByHeroMax = 1, ChangeBySummonTimes = 2 };

/// The game's launch component: switches the optional managers on, loads the game's three
/// tables, creates the economy and the views, and drives them every frame. It also carries the
/// game's tuning values, which the economy and the world read.
class GameLaunch : public Brisk::Launch<GameLaunch> {
public:
    GameLaunch();

    double mBaseFacUnlockCost = 2000000;
    int mDefaultLayoutLevel = 1;
    HeroMaxLevelRelateType mHeroMaxLevelRelateType = HeroMaxLevelRelateType::ChangeBySize;
    HeroSummonLevelRelateType mHeroSummonLevelRelateType = HeroSummonLevelRelateType::Fixed2One;
    int mHeroSummonLevelRelateVal = 2;
    float mMergeFlyTime = 0.3f;
    float mMergeRotationTime = 0.8f;
    float mMergeEffectTime = 0.3f;
    float mMergeRadius = 1.f;
    float mBaseHeroSpeed = 2.f;
    bool mIsFarAwayCameraWhenUpgrade = true;
    int mLevelOfStartScaleCameraInWorldF = 4;
    float mCameraScaleIncrementInWorldF = 0.3f;
    float mCameraRiseIncrementInWorldF = 1.f;
    float mDefaultCameraInitFOV = 35.f;
    float mWorldFCameraInitFOV = 70.f;
    float mWorldFCameraInitPosY = -2.5f;
    float mBoardAngle = -20.f;
    /// The scene's key light, when the scene hands one over; its start rotation is kept for resets.
    engine::Light* mMainLight = nullptr;
    engine::Vec3 mInitMainLightRotation{0.f};
    std::vector<engine::Vec3> mMergePosList;
    bool mIsComUpLayout = true;
    bool mIsEnableDrag = true;

    /// Drops the logic managers, newest first, while the scene and the message tables they are
    /// subscribed to still exist (process end, or a test starting a new game).
    static void ReleaseManagers();

protected:
    void OnPreInit() override;
    void OnProcessRefDatas(std::vector<engine::Routine>& coList) override;
    void OnInitLogic() override;
    void OnLogicUpdate() override;
    std::string CheckContent() override;
};

}  // namespace Kiln
