/*
 * Shows earning texts over the balls and works out the camera distance, camera height and text
 * scale for a layout level. ShowEarn takes a text from the pool, poses it, fills it and lists it
 * in earnProxyList; the text leaves that list through HideEarn when it clears. FramingFor and
 * TextScaleFor only calculate, while AdjustCamera and MoveCameraAfterUpgrade store the result in
 * mCamera and pass it to DataMgr and the camera rig. Managers and factory info may be absent, so
 * they are tested before use.
 */
#include <array>
#include <vector>

#include "data/DataMgr.h"
#include "data/LaunchTuning.h"
#include "economy/FactoryInfo.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "world/Factory.h"

#include "world/CameraMgr.h"
#include "world/FxEarnProxy.h"
#include "world/Hero.h"
#include "world/Layout.h"
#include "world/WorldRes.h"

// Earnings texts and the camera values of the factory view.
namespace Kiln {
namespace {

// How far an earning text floats out of the board towards the camera, world units.
constexpr float kEarnTextLift = 1.f;

// Successive texts of a board step through these places (right, up; world units of a text at
// scale 1, whose em is 9), so a text never lands on the one before it while that one still rises.
constexpr std::array<engine::Vec2, 3> kEarnTextStagger{{{0.f, 0.f}, {4.f, 2.5f}, {-4.f, 5.f}}};

// Squarely facing the camera, and pulled towards it so that the jitter never sinks the text into
// the board or the ball it floats over.
void PlaceEarnText(engine::Transform& text, const engine::Vec3& heroPosition, float scale,
                   const DataMgr& data, unsigned turn) {
    // A reused text may still hold its last rotation; without a camera rig it stays at this
    // neutral one.
    text.SetRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    if (CameraMgr::HasInstance()) CameraMgr::Instance()->LookCamera(text);
    const engine::Vec3 jitter = engine::Random::InsideUnitSphere() * data.FlyEarnTxtRandom;
    const engine::Vec2 step = kEarnTextStagger[turn % kEarnTextStagger.size()];
    // Built from the text's own right and up, so the text must have been turned to the camera
    // first. At scale 2 the second place lies 8 right and 5 up.
    const engine::Vec3 stagger = (text.right() * step.x + text.up() * step.y) * scale;
    text.SetPosition(heroPosition + data.FlyEarnTxtOffset + jitter + stagger -
                     text.forward() * kEarnTextLift);
    text.SetLocalScale(engine::Vec3(scale));
}

}  // namespace

void Factory::TriggerHero(int heroID, double gain) {
    (void)gain;  // the text shows the ball's unit price, not the message's amount
    if (Hero* hero = GetHeroViewWithID(heroID)) hero->PlayTrigger(heroID);
}

void Factory::ShowEarn(int heroID, double gain) {
    Hero* hero = GetHeroViewWithID(heroID);
    if (!hero || !DataMgr::HasInstance() || !mFacInfo) return;
    const DataMgr* data = DataMgr::Instance();
    if (!data->mIsShowFlyTxt) return;
    const char* name = data->mUse3DFlyTxt ? "CoinFly3DTxt" : "CoinFlyTxt";
    engine::GameObject* object = SpawnWorld("Particle", name, nullptr);
    if (!object) return;
    auto* text = object->GetComponent<IFlyTxtChild>();
    if (!text) {
        // An object without the text component goes straight back, since nothing else would hold
        // it.
        RecycleWorld(object);
        return;
    }
    // Level 1 gets the base scale. With a base of 1 and 0.1 per level, level 4 gets 1.3.
    const float scale =
        data->FlyTxtBaseScale + data->FlyTxtMultiByLevel * static_cast<float>(mFacInfo->mLayoutLevel() - 1);
    // Must come before SetData: FxEarnProxy takes its start position, rise direction and em size
    // from the pose it finds there.
    PlaceEarnText(object->transform(), hero->transform().position(), scale, *data, mEarnTextTurn++);
    text->SetData(gain, this);
    earnProxyList.Add(text);
}

// Called by a text from its own ClearData. During ClearEarnTexts the text is already unlisted, and
// the removal does nothing.
void Factory::HideEarn(IFlyTxtChild* child) {
    earnProxyList.Remove(child);
}

// Each text tells the factory as it clears, so the list is emptied first.
void Factory::ClearEarnTexts() {
    std::vector<IFlyTxtChild*> texts;
    earnProxyList.TakeAll(texts);
    for (IFlyTxtChild* text : texts)
        text->ClearData();
}

// Returns 0 without factory info. Other types than F grow by one increment per level above 1.
float Factory::TextScaleFor(int level) const {
    if (!mFacInfo) return 0.f;
    const int start = LaunchTuning::Current().mLevelOfStartScaleCameraInWorldF;
    if (FacType() != FactoryType::F)
        return mFacInfo->mInitFlyTxtScale() + mFacInfo->mTxtScaleIncrement() * (level - 1);
    // Type F keeps its initial scale below the start level, then grows from that level on. With a
    // start of 5, level 4 gives 0 steps, level 5 gives 1 and level 7 gives 3.
    const int k = level < start ? 0 : level - start + 1;
    return mFacInfo->mInitFlyTxtScale() + mFacInfo->mTxtScaleIncrement() * k;
}

ViewFraming Factory::FramingFor(int level) const {
    // Starts from a copy so that the field of view, background and move flag carry over; only the
    // distance and target height are worked out anew. mCamera itself changes only when a caller
    // stores the result.
    ViewFraming framing = mCamera;
    if (!mFacInfo) return framing;
    const LaunchTuning& tuning = LaunchTuning::Current();
    if (FacType() == FactoryType::F) {
        const int start = tuning.mLevelOfStartScaleCameraInWorldF;
        const float k = level < start ? 0.f : static_cast<float>(level - start + 1);
        // For type F the initial distance comes from the factory, but both increments and the
        // initial height come from the launch tuning.
        framing.mCameraDisMul = mFacInfo->mInitCameraDisMul() + tuning.mCameraScaleIncrementInWorldF * k;
        framing.mCameraTargetPosY = tuning.mWorldFCameraInitPosY + tuning.mCameraRiseIncrementInWorldF * k;
        return framing;
    }
    const float steps = static_cast<float>(level - 1);
    framing.mCameraDisMul = mFacInfo->mInitCameraDisMul() + mFacInfo->mCameraDisMulIncrement() * steps;
    framing.mCameraTargetPosY =
        mFacInfo->mInitCameraTargetPosY() + mFacInfo->mCameraTargetYIncrement() * steps;
    return framing;
}

// Applies the framing of the current layout level without an animated move. mCamera and the text
// scale are updated even when there is no camera rig to receive them.
void Factory::AdjustCamera() {
    if (!mFacInfo) return;
    const int level = mFacInfo->mLayoutLevel();
    mCamera = FramingFor(level);
    mCamera.mAnimatedMove = false;
    if (DataMgr::HasInstance()) DataMgr::Instance()->SetFlyTxtScale(TextScaleFor(level));
    if (!CameraMgr::HasInstance()) return;
    CameraMgr& rig = *CameraMgr::Instance();
    rig.ApplyFraming(
        {mCamera.mCameraDisMul, mCamera.mCameraTargetPosY, mCamera.mFieldOfView, TextScaleFor(level)});
    rig.SetBackGround(mCamera.mBackGroundTex);
}

// Unlike AdjustCamera, this takes the level from the caller, marks the move as animated and gives
// the rig only the distance and height.
void Factory::MoveCameraAfterUpgrade(int level) {
    if (!mFacInfo) return;
    const LaunchTuning& tuning = LaunchTuning::Current();
    if (!tuning.mIsFarAwayCameraWhenUpgrade) return;
    const int start = tuning.mLevelOfStartScaleCameraInWorldF;
    // Below the start level type F has zero steps, so its framing is still the initial one and
    // there is nowhere to move.
    if (FacType() == FactoryType::F && level < start) return;
    mCamera = FramingFor(level);
    mCamera.mAnimatedMove = true;
    if (DataMgr::HasInstance()) DataMgr::Instance()->SetFlyTxtScale(TextScaleFor(level));
    if (CameraMgr::HasInstance())
        CameraMgr::Instance()->SetCameraDisMul(mCamera.mCameraDisMul, mCamera.mCameraTargetPosY);
}

void Factory::StopCameraMove() {
    mCamera.mAnimatedMove = false;
    if (CameraMgr::HasInstance()) CameraMgr::Instance()->StopCameraFarAway();
}

void Factory::RotateFactory(float angle) {
    transform().RotateAround(transform().position(), engine::math::kUp, angle);
}

// Returns the zero vector when the layout, its start marker or the camera rig is absent.
engine::Vec3 Factory::ScreenPosOfSplineStart() const {
    if (!mLayout || !mLayout->mSplineStartPos || !CameraMgr::HasInstance()) return engine::Vec3(0.f);
    return CameraMgr::Instance()->WorldToScreenPoint(mLayout->mSplineStartPos->position());
}

void Factory::ResetRotation() {
    if (CameraMgr::HasInstance()) CameraMgr::Instance()->ResetEuler();
    const LaunchTuning& launch = LaunchTuning::Current();
    if (launch.mMainLight) launch.mMainLight->transform().SetEulerAngles(launch.mInitMainLightRotation);
    if (mMergeBallPos) mMergeBallPos->SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace Kiln
