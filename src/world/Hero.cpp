/*
 * Drives one ball through its lap, a step at a time. SetData binds the record, factory and layout
 * and picks the first state; without a record and layout, LogicUpdate does nothing. StepLap
 * advances the path follower and then calls LogicUpdate, which finds each ball's front, runs the
 * current state's step and counts down the coin cool-down. A usual lap goes from the pipe down the
 * stairs, through an optional physics drop, up the rise and along the return path to the stairs
 * again; type F goes from the rise straight to the stairs. Contacts can change the state between
 * steps.
 */
#include "world/Hero.h"

#include <algorithm>
#include <cstdint>

#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "engine/anim/Animation.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Time.h"
#include "engine/path/SplineFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/Factory.h"
#include "world/JumpBoard.h"
#include "world/Layout.h"
#include "world/WorldRes.h"

namespace Kiln {

namespace {
constexpr float kPathTolerance = 0.25f;
constexpr float kBornTolerance = 0.5f;
constexpr float kReadyRiseTolerance = 0.1f;
constexpr float kDownRampTime = 0.6f;
constexpr float kUpRampTime = 0.3f;
constexpr float kRollDegreesPerSecond = 500.f;
constexpr float kLaunchImpulse = 10.f;
constexpr float kReturnSpeedFactor = 0.75f;
constexpr float kTrailReEnableDelay = 0.1f;
constexpr float kCoolDownSlack = 1e-5f;
constexpr const char* kFlashClip = "BallFlash";
// Balls space themselves (see SpaceCrowd), so physics skips their trigger pairs, and a ball on
// its lap is tested only against the boards, never against the other balls.
constexpr std::uint8_t kBallTriggerGroup = 1;
}  // namespace

// An absent entry leaves its pointer null, and the code that turns the model or plays the flash
// tests for that.
void Hero::LoadFields(const engine::FieldReader& fields) {
    if (engine::GameObject* model = fields.Object("mModel")) mModel = &model->transform();
    if (fields.Has("mFlashAni")) mFlashAni = fields.ComponentRef<engine::Animation>("mFlashAni");
}

void Hero::Awake() {
    mRigidbody = gameObject().GetComponent<engine::Rigidbody>();
    if (mRigidbody) mRigidbody->inCrowd = true;
    mCollider = gameObject().GetComponent<engine::Collider>();
    if (mCollider) mCollider->triggerGroup = kBallTriggerGroup;
    mSplineController = gameObject().GetComponent<engine::SplineFollower>();
    // The lap moves in the physics sub-steps (StepLap), not once per frame.
    if (mSplineController) mSplineController->drivenByOwner = true;
    mTrail = gameObject().GetComponent<engine::TrailRenderer>();
}

// The counter is shared by all balls, so this makes every waiting ball take a full step again
// before it relies on a front pointer whose view may be gone.
void Hero::OnDisable() {
    ++sRecordChanges;
}

// Clears what an earlier use left behind, such as the front, the ramp timers and a running
// cool-down. The merge flag matters only on the main layout.
void Hero::SetData(Factory* baseFactory, HeroInfo* heroInfo, bool isFromMerge, bool isMainLayout) {
    ++sRecordChanges;
    mFactory = baseFactory;
    mFacInfo = baseFactory ? baseFactory->mFacInfo : nullptr;
    mFacLayout = baseFactory ? baseFactory->mLayout : nullptr;
    mHeroInfo = heroInfo;
    mHeroID = heroInfo ? static_cast<float>(heroInfo->mHeroID) : 0.f;
    if (mFlashAni && heroInfo) mFlashAni->SetSpeed(kFlashClip, heroInfo->mFlashAniSpeed);
    mFrontHero = nullptr;
    t_Down = t_Up = coolTimer = 0.f;
    isCanAddCoin = true;
    mLastPosY = transform().position().y;
    if (isMainLayout)
        SetupMain(isFromMerge);
    else
        SetupDeputy();
    // Comes last because it reads the state the set-up chose: Pipe keeps the body out of the
    // broadphase, ReturnBorn does not.
    SyncBroadphase();
}

// Chooses where the ball starts. A merged ball flies to the born point and a new one starts in the
// pipe. A loaded one with mQueueNum 3 gets that queue place and stays in Pipe, while one with
// mQueueNum -1 and mSplinePos 0.4 resumes at 0.4 of the stairs path.
void Hero::SetupMain(bool isFromMerge) {
    // While code moves the ball, gravity is off and the collider is a trigger. StepStairs reverses
    // both for the drop; Land and CatchFloor restore them.
    SetBody(false, true);
    if (mRigidbody) mRigidbody->constraints = engine::RigidbodyConstraints::None;
    SwitchTrail(true);
    mJumpBoardList.clear();
    // Room for every board up front: a drop adds the boards it touches without allocating.
    if (mFacLayout) mJumpBoardList.reserve(mFacLayout->mJumpBoardsList.size());
    if (!mHeroInfo) return;
    if (isFromMerge) {
        // No further merge during the flight; StepReturnBorn allows it again on arrival.
        mHeroInfo->mCanMerge = false;
        mHeroState = HeroState::ReturnBorn;
        return;
    }
    mHeroInfo->mCanMerge = true;
    mHeroState = HeroState::Pipe;
    if (!mHeroInfo->mIsLoad || !mFacLayout) return;
    if (mHeroInfo->mQueueNum >= 0) {
        mFacLayout->SetQueuePos(*this, mHeroInfo->mQueueNum);
    } else if (mSplineController) {
        mSplineController->SetSpline(mFacLayout->mCurvySpline);
        mSplineController->SetPosition(mHeroInfo->mSplinePos);
        mSplineController->SetSpeed(mHeroInfo->mFastSplineSpeed());
        mSplineController->Apply();
        // Read again after Apply, so the first speed step compares with the height on the path and
        // not the one SetData noted.
        mLastPosY = transform().position().y;
        mHeroState = HeroState::Stair_Spline;
    }
}

void Hero::LogicUpdate() {
    if (!mHeroInfo || !mFacLayout) return;
    // Must precede the state step, which tests mFrontHero through IsCloseFrontHero.
    SpaceCrowd();
    // CatchFloor puts the ball back in Pipe, so the loop below already runs its pipe step in this
    // update.
    if (mHeroState == HeroState::Stair_Physics && mFacLayout->IsBelowCatchFloor(transform().position().y))
        CatchFloor();
    const float dt = engine::Time::DeltaTime();
    bool next = true;
    // A step that returns true hands over to the next state at once, with the full dt again. The
    // loop ends because only the pipe and stairs steps can ask for more, and EnterStairs resets
    // the path to its start.
    while (next) {
        next = false;
        switch (mHeroState) {
            case HeroState::Pipe:
                next = StepPipe(dt);
                break;
            case HeroState::Stair_Spline:
                next = StepStairs(dt);
                break;
            case HeroState::Rise:
                StepRise(dt);
                break;
            case HeroState::ReadyRise:
                StepReadyRise(dt);
                break;
            case HeroState::ReturnStart:
                StepReturnStart();
                break;
            case HeroState::ReturnBorn:
                StepReturnBorn(dt);
                break;
            // The physics drop lands here: the body moves the ball until Land or CatchFloor
            // changes the state.
            default:
                break;
        }
    }
    StepCoolDown(dt);
    SyncBroadphase();
}

void Hero::StepLap() {
    if (mWaiting) {
        // Nothing of the ball moved, so its path step would do nothing either; the frame's
        // spacing runs first, as in LogicUpdate, and may show it another front.
        if (UnchangedSinceWaiting()) {
            SpaceCrowd();
            if (FrontUnchangedSinceWaiting()) return;
        }
        mWaiting = false;
    }
    // The follower moves first, so that LogicUpdate sees this step's path position and notices the
    // end without a step's delay.
    if (mSplineController) mSplineController->Advance();
    LogicUpdate();
}

void Hero::NoteWaiting() {
    // A ball on a path or in its coin cool-down would still change in its step.
    mWaiting = isCanAddCoin && (!mSplineController || !mSplineController->spline());
    if (!mWaiting) return;
    mWait.front = mFrontHero;
    // The front cannot be null here: StepPipe calls this only right after IsCloseFrontHero
    // returned true.
    mWait.frontPose = &mFrontHero->transform();
    mWait.frontVersion = mWait.frontPose->poseVersion();
    mWait.ownVersion = transform().poseVersion();
    mWait.hierarchy = engine::Transform::HierarchyVersion();
    mWait.records = sRecordChanges;
}

bool Hero::UnchangedSinceWaiting() const {
    return mHeroState == HeroState::Pipe && isCanAddCoin && mHeroInfo && mFacLayout &&
           sRecordChanges == mWait.records && engine::Transform::HierarchyVersion() == mWait.hierarchy &&
           transform().poseVersion() == mWait.ownVersion;
}

// Runs only after UnchangedSinceWaiting: no record changed, so the front's transform is still the
// live ball's.
bool Hero::FrontUnchangedSinceWaiting() const {
    return mFrontHero == mWait.front && mWait.frontPose->poseVersion() == mWait.frontVersion;
}

// The distance is tested after the move. With 1 unit to go, a step of 0.8 and a tolerance of 0.25,
// the ball stops 0.2 short and still counts as arrived, so callers that need the exact spot set it
// themselves. A step longer than the distance ends on the target, never past it.
bool Hero::MoveTowards(const engine::Vec3& target, float step, float tolerance) {
    const engine::Vec3 pos = transform().position();
    const engine::Vec3 delta = target - pos;
    const float dist = glm::length(delta);
    const engine::Vec3 moved = dist <= step || dist <= 0.f ? target : pos + delta * (step / dist);
    transform().SetPosition(moved);
    return glm::length(target - moved) <= tolerance;
}

// A queued ball waiting behind another reads no more than it needs: ten thousand may wait.
bool Hero::StepPipe(float dt) {
    if (IsCloseFrontHero()) {
        StopBody();
        NoteWaiting();
        return false;
    }
    if (!mFacLayout->mSplineStartPos) return false;
    if (!MoveTowards(mFacLayout->mSplineStartPos->position(), mHeroInfo->mMoveSpeed() * dt,
                     kPathTolerance * mHeroInfo->SpeedMulti()))
        return false;
    StopBody();
    EnterStairs(mHeroInfo->mMoveSpeed());
    // The stairs step follows in this same update and also asks for a close front; the ball ahead
    // in the pipe must not count there. The next spacing pass sets a new one.
    mFrontHero = nullptr;
    return true;
}

void Hero::EnterStairs(float speed) {
    mHeroState = HeroState::Stair_Spline;
    if (!mSplineController) return;
    mSplineController->SetSpline(mFacLayout->mCurvySpline);
    mSplineController->SetSpeed(speed);
    // After the return path the follower still stands at its end; without the reset StepStairs
    // would take the stairs as finished at once.
    mSplineController->SetPosition(0.f);
}

// Speeds up on the way down and slows on the way up, judged by the height change since the last
// step; level ground counts as up. Each ramp starts from its own end value, whatever the speed
// was. With slow 2 and fast 4, 0.15 s downhill gives 2 + 2 * 0.25 = 2.5, and 0.15 s uphill gives 4
// - 2 * 0.5 = 3.
void Hero::AdjustStairSpeed(float dt) {
    const float y = transform().position().y;
    const float fast = mHeroInfo->mFastSplineSpeed();
    const float slow = mHeroInfo->mSlowSplineSpeed();
    float speed = mSplineController->speed();
    if (y < mLastPosY) {
        t_Up = 0.f;
        if (speed < fast) {
            speed = slow + (fast - slow) * std::clamp(t_Down / kDownRampTime, 0.f, 1.f);
            t_Down += dt;
        } else if (speed > fast) {
            speed = fast;
        }
    } else {
        t_Down = 0.f;
        if (speed > slow) {
            speed = fast + (slow - fast) * std::clamp(t_Up / kUpRampTime, 0.f, 1.f);
            t_Up += dt;
        } else if (speed < slow) {
            speed = slow;
        }
    }
    mSplineController->SetSpeed(speed);
    mLastPosY = y;
}

bool Hero::StepStairs(float dt) {
    if (!mSplineController) return false;
    AdjustStairSpeed(dt);
    // Testing mFacInfo covers mFactory too, since SetData and ClearData set or drop both together.
    if (mModel && mFacInfo && mFactory->FacType() == FactoryType::F)
        mModel->Rotate(engine::math::kRight, kRollDegreesPerSecond * dt, engine::Space::Self);
    // Only recorded here: unlike in StepPipe, a close front does not end the step.
    mHeroInfo->mIsCloseFront = IsCloseFrontHero();
    if (mSplineController->position() < 1.f) return false;
    // The path is released before the body or StepRise takes over the ball. The speed of 0 stays
    // in the follower, where StepRise reads it for type F.
    mSplineController->SetSpeed(0.f);
    mSplineController->SetSpline(nullptr);
    mSplineController->SetPosition(0.f);
    if (mIsNeedPhysics()) {
        SetBody(true, false);
        if (mRigidbody) {
            mRigidbody->constraints = engine::RigidbodyConstraints::None;
            mRigidbody->AddForce(transform().forward() * kLaunchImpulse, engine::ForceMode::Impulse);
        }
        mHeroState = HeroState::Stair_Physics;
        return false;
    }
    PlayFlash();
    mFacLayout->PlayHitVFX();
    mHeroState = HeroState::Rise;
    return true;
}

void Hero::StepRise(float dt) {
    if (!mFacLayout->mRisePos) return;
    const float s = mHeroInfo->SpeedMulti();
    if (!MoveTowards(mFacLayout->mRisePos->position(), mHeroInfo->mRiseSpeed() * dt, kPathTolerance * s))
        return;
    StopBody();
    if (mFactory->FacType() == FactoryType::F) {
        const float speed = mSplineController ? mSplineController->speed() : 0.f;
        // Type F skips the return path. The speed passed is normally the 0 left by StepStairs, and
        // AdjustStairSpeed lifts it on the next stairs step.
        EnterStairs(speed);
        return;
    }
    mHeroState = HeroState::ReturnStart;
    mFrontHero = nullptr;
    // At the layout level where HitBoard pays each board once per drop, this lets the same boards
    // pay again on the next lap.
    mJumpBoardList.clear();
    if (!mSplineController) return;
    mSplineController->SetSpline(mFacLayout->mCurvySplineReturn);
    mSplineController->SetSpeed(kReturnSpeedFactor * mHeroInfo->mMoveSpeed());
    mSplineController->SetPosition(0.f);
}

// Centres a landed type F ball under the stairs start, at the height where Land found it, before
// it rises.
void Hero::StepReadyRise(float dt) {
    const float s = mHeroInfo->SpeedMulti();
    if (!MoveTowards(mReadyRiseTarget, mHeroInfo->mReadyRiseMoveSpeed * dt, kReadyRiseTolerance * s)) return;
    StopBody();
    transform().SetPosition(mReadyRiseTarget);
    transform().SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    // Paid directly and not through HitBoard, so the landing neither waits for the cool-down nor
    // starts one.
    PayHit(1.f);
    mHeroState = HeroState::Rise;
}

void Hero::StepReturnStart() {
    if (!mSplineController || mSplineController->position() < 1.f) return;
    const float speed = mSplineController->speed();
    EnterStairs(speed);
    // EnterStairs has already left ReturnStart, so each trip along the return path is counted
    // once.
    if (mFacInfo) mFacInfo->SetHeroCompletionTimes(mHeroInfo->mLevel(), 1);
}

void Hero::StepReturnBorn(float dt) {
    if (!mFacLayout->mBornPos) return;
    const float s = mHeroInfo->SpeedMulti();
    if (!MoveTowards(mFacLayout->mBornPos->position(), mHeroInfo->mFlySpeed * dt, kBornTolerance * s)) return;
    // Removes the remainder the tolerance allows, so the ball enters the pipe exactly at the born
    // point.
    transform().SetPosition(mFacLayout->mBornPos->position());
    StopBody();
    mHeroState = HeroState::Pipe;
    mHeroInfo->mCanMerge = true;
}

// HitBoard clears isCanAddCoin when it pays; until the time is up here, further boards only make
// the ball flash.
void Hero::StepCoolDown(float dt) {
    if (isCanAddCoin) return;
    coolTimer += dt;
    // Five 0.02 s sub-steps add up to a hair under 0.1 s in single precision; without the slack
    // the cool-down would last a sixth step.
    if (coolTimer + kCoolDownSlack < mHeroInfo->mCoinCoolDownTime) return;
    coolTimer = 0.f;
    isCanAddCoin = true;
}

}  // namespace Kiln
