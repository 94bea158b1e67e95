#include <string_view>

#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "engine/anim/Animation.h"
#include "engine/path/SplineFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "world/Factory.h"
#include "world/Hero.h"
#include "world/JumpBoard.h"
#include "world/Layout.h"
#include "world/WorldRes.h"

// The ball's contacts, its part in merges and board swaps, and its release.
namespace Kiln {

namespace {
constexpr float kStopSqrSpeed = 0.2f;
constexpr int kPhysicsOncePerBoardLevel = 8;
}  // namespace

void Hero::OnTriggerEnter(engine::Collider& other) {
    if (!mHeroInfo) return;
    engine::GameObject& go = other.gameObject();
    if (go.CompareTag("CheckPoint")) {
        if (auto* board = go.GetComponent<JumpBoard>()) HitBoard(*board);
    } else if (go.CompareTag("TriggerFloor")) {
        CatchFloor();
    } else if (mHeroState == HeroState::InDeputy) {
        EnterZone(go);
    }
}

void Hero::HitBoard(JumpBoard& board) {
    const bool moving = mHeroState == HeroState::Pipe || mHeroState == HeroState::Stair_Spline ||
                        mHeroState == HeroState::Stair_Physics;
    if (!moving) return;
    PlayFlash();
    if (!isCanAddCoin || !board.mIsActivated) return;
    const bool oncePerDrop = mFacInfo && mFacInfo->mLayoutLevel() == kPhysicsOncePerBoardLevel &&
                             mHeroState == HeroState::Stair_Physics;
    if (oncePerDrop && IsRepeatedBoard(&board)) return;
    isCanAddCoin = false;
    PayHit(1.f);
}

void Hero::CatchFloor() {
    mTrailOn = false;
    StopBody();
    SetBody(false, true);
    if (mSplineController) mSplineController->SetSpline(nullptr);
    if (mFacLayout && mFacLayout->mBornPos) transform().SetPosition(mFacLayout->mBornPos->position());
    mHeroState = HeroState::Pipe;
}

void Hero::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Hero")) return;
    auto* hero = other.gameObject().GetComponent<Hero>();
    if (!hero || hero == this || !hero->mHeroInfo) return;
    if (mHeroState == HeroState::Pipe) {
        if (hero->mHeroState != HeroState::Pipe) {
            mFrontHero = hero;
            return;
        }
        const float mine = transform().position().y;
        const float theirs = hero->transform().position().y;
        if (theirs < mine || (theirs == mine && hero->mHeroID > mHeroID)) mFrontHero = hero;
    } else if (mHeroState == HeroState::Stair_Spline) {
        const bool onStairs = hero->mHeroState == HeroState::Stair_Spline;
        const float mine = mSplinePos();
        const float theirs = hero->mSplinePos();
        const bool ahead = theirs > mine || (theirs == mine && hero->mHeroID > mHeroID);
        mFrontHero = onStairs && ahead ? hero : nullptr;
    }
}

void Hero::OnCollisionEnter(const engine::Collision& collision) {
    if (!mHeroInfo || !collision.collider || !collision.collider->gameObject().CompareTag("Ground")) return;
    Land();
}

// The residual bounce is dropped as well: the lift moves the ball by hand from here on.
void Hero::Land() {
    SetBody(false, true);
    StopBody();
    PlayFlash();
    if (mFacLayout) mFacLayout->PlayHitVFX();
    if (mFactory && mFactory->FacType() == FactoryType::F && mFacLayout && mFacLayout->mSplineStartPos) {
        const engine::Vec3 start = mFacLayout->mSplineStartPos->position();
        mReadyRiseTarget = engine::Vec3(start.x, transform().position().y, start.z);
        mHeroState = HeroState::ReadyRise;
        return;
    }
    mHeroState = HeroState::Rise;
}

bool Hero::IsCloseFrontHero() {
    if (!mFrontHero) return false;
    if (!mFrontHero->mHeroInfo || !mFrontHero->gameObject().activeInHierarchy()) {
        mFrontHero = nullptr;  // the view ahead went back to the pool
        return false;
    }
    mDisFromFront = glm::length(mFrontHero->transform().position() - transform().position());
    return mDisFromFront < mHeroInfo->mKeepDistance;
}

bool Hero::IsRepeatedBoard(JumpBoard* board) {
    for (JumpBoard* seen : mJumpBoardList)
        if (seen == board) return true;
    mJumpBoardList.push_back(board);
    return false;
}

// The model deleted the merged heroes before telling the view, so their records are gone.
void Hero::ReadyMerge() {
    mHeroInfo = nullptr;
    mHeroState = HeroState::None;
    StopBody();
    if (mSplineController) mSplineController->SetSpline(nullptr);
    if (mFactory && mFactory->MergeAnchor()) transform().SetParent(mFactory->MergeAnchor(), true);
    mJumpBoardList.clear();
}

void Hero::ResetLayout() {
    mTrailOn = false;
    mJumpBoardList.clear();
    Layout* old = mFacLayout;
    mFacLayout = mFactory ? mFactory->mLayout : nullptr;
    if (mSplineController && old && mFacLayout) {
        engine::Spline* path = mSplineController->spline();
        if (path && path == old->mCurvySpline) mSplineController->SetSpline(mFacLayout->mCurvySpline);
        if (path && path == old->mCurvySplineReturn)
            mSplineController->SetSpline(mFacLayout->mCurvySplineReturn);
    }
    StartRoutine(ReEnableTrailLater(), "ReEnableTrail");
}

engine::Routine Hero::ReEnableTrailLater() {
    co_await engine::WaitSeconds{0.1f};
    ReEnableTrail();
}

void Hero::ReEnableTrail() {
    mTrailOn = true;
}

void Hero::ClearData() {
    mHeroInfo = nullptr;
    mFactory = nullptr;
    mFacInfo = nullptr;
    mFacLayout = nullptr;
    StopBody();
    if (mSplineController) {
        mSplineController->SetSpline(nullptr);
        mSplineController->SetSpeed(0.f);
    }
    mFrontHero = nullptr;
    mHeroState = HeroState::None;
    mJumpBoardList.clear();
    StopAllRoutines();
    RecycleWorld(&gameObject());
}

void Hero::PlayTrigger(int heroID) {
    if (!mHeroInfo || heroID != mHeroInfo->mHeroID || !mFactory) return;
    mFactory->ShowEarn(heroID, mHeroInfo->UnitPrice());
}

bool Hero::IsRigidbodyStop() const {
    return !mRigidbody || mRigidbody->SqrSpeed() < kStopSqrSpeed;
}

float Hero::mSplinePos() const {
    return mSplineController ? mSplineController->position() : 0.f;
}

bool Hero::mIsNeedPhysics() const {
    if (!mFactory || !mFacInfo) return false;
    const FactoryType type = mFactory->FacType();
    if (type == FactoryType::F) return true;
    const bool abc = type == FactoryType::A || type == FactoryType::B || type == FactoryType::C;
    return abc && mFacInfo->mLayoutLevel() >= 7;
}

void Hero::SetBody(bool gravity, bool trigger) {
    if (mRigidbody) mRigidbody->useGravity = gravity;
    if (mCollider) mCollider->isTrigger = trigger;
}

void Hero::StopBody() {
    if (mRigidbody) {
        mRigidbody->SetVelocity(engine::Vec3(0.f));
        mRigidbody->SetAngularVelocity(engine::Vec3(0.f));
    }
}

void Hero::PlayFlash() {
    if (mFlashAni) mFlashAni->Play("BallFlash");
}

void Hero::PayHit(float incomeMul) {
    if (mHeroInfo) mHeroInfo->TriggerAddCoin(incomeMul);
}

}  // namespace Kiln
