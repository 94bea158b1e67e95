#include <algorithm>
#include <cstdint>
#include <vector>

#include "economy/FactoryInfo.h"
#include "economy/HeroInfo.h"
#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "engine/path/SplineFollower.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "world/Factory.h"
#include "world/Hero.h"
#include "world/JumpBoard.h"
#include "world/Layout.h"
#include "world/PipeOrder.h"
#include "world/WorldRes.h"

// The ball's contacts, its part in merges and board swaps, and its release.
namespace Kiln {

namespace {
constexpr float kStopSqrSpeed = 0.2f;
constexpr int kPhysicsOncePerBoardLevel = 8;

// Two balls of radius 0.5 whose trigger colliders would touch.
constexpr float kTouchDistance = 1.f + engine::ContactTracker::kContactOffset;

// What the spacing pass reads of a ball, copied once so the sorts touch no ball.
struct Placed {
    Hero* hero;
    engine::Vec3 pos;
    float key;  // pipe: height; stairs: path position
    float id;
};

// Reused from frame to frame: a steady frame allocates nothing.
struct Crowd {
    const Factory* factory = nullptr;
    std::int64_t frame = -1;
    std::vector<Placed> pipe, stairs, others, sorted;
    std::vector<std::uint64_t> pipeKeys;
    std::vector<std::uint32_t> pipeOrder;
    PipeOrder sorter;
};

Crowd& SharedCrowd() {
    static Crowd crowd;
    return crowd;
}

bool Touching(const Placed& a, const Placed& b) {
    const engine::Vec3 d = a.pos - b.pos;
    return glm::dot(d, d) < kTouchDistance * kTouchDistance;
}

// The ball off the pipe nearest to `ball` among those touching it, or nullptr.
Hero* NearestTouching(const Placed& ball, const std::vector<Placed>& others) {
    Hero* nearest = nullptr;
    float best = kTouchDistance * kTouchDistance;
    for (const Placed& other : others) {
        const engine::Vec3 d = other.pos - ball.pos;
        const float sqr = glm::dot(d, d);
        if (sqr < best) best = sqr, nearest = other.hero;
    }
    return nearest;
}

void Collect(const Factory& factory, Crowd& crowd) {
    crowd.pipe.clear();
    crowd.stairs.clear();
    crowd.others.clear();
    for (Hero* hero : factory.mHeros.InIdOrder()) {
        if (!hero->mHeroInfo || hero->mHeroState == HeroState::None) continue;
        const engine::Vec3 pos = hero->transform().position();
        if (hero->mHeroState == HeroState::Pipe) {
            crowd.pipe.push_back({hero, pos, pos.y, hero->mHeroID});
            continue;
        }
        if (hero->mHeroState == HeroState::Stair_Spline)
            crowd.stairs.push_back({hero, pos, hero->mSplinePos(), hero->mHeroID});
        crowd.others.push_back({hero, pos, 0.f, hero->mHeroID});
    }
}

// Down the pipe: lower first; at one height the higher id is ahead.
void SortPipe(Crowd& crowd) {
    crowd.pipeKeys.clear();
    for (const Placed& ball : crowd.pipe)
        crowd.pipeKeys.push_back(PipeOrder::Key(ball.key, ball.id));
    crowd.sorter.Sort(crowd.pipeKeys, crowd.pipeOrder);
    crowd.sorted.clear();
    for (std::uint32_t index : crowd.pipeOrder)
        crowd.sorted.push_back(crowd.pipe[index]);
    crowd.pipe.swap(crowd.sorted);
}

// Keeps of the balls off the pipe those that could touch a queued one.
void KeepNearPipe(Crowd& crowd) {
    if (crowd.pipe.empty()) {
        crowd.others.clear();
        return;
    }
    engine::Vec3 lo = crowd.pipe.front().pos, hi = lo;
    for (const Placed& ball : crowd.pipe)
        lo = glm::min(lo, ball.pos), hi = glm::max(hi, ball.pos);
    lo -= engine::Vec3(kTouchDistance);
    hi += engine::Vec3(kTouchDistance);
    std::erase_if(crowd.others, [&lo, &hi](const Placed& b) {
        return glm::any(glm::lessThan(b.pos, lo)) || glm::any(glm::greaterThan(b.pos, hi));
    });
}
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

// The trail stays on but starts anew at the born point.
void Hero::CatchFloor() {
    SwitchTrail(true);
    StopBody();
    SetBody(false, true);
    if (mSplineController) mSplineController->SetSpline(nullptr);
    if (mFacLayout && mFacLayout->mBornPos) transform().SetPosition(mFacLayout->mBornPos->position());
    mHeroState = HeroState::Pipe;
    SyncBroadphase();
}

void Hero::OnTriggerStay(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Hero")) return;
    auto* hero = other.gameObject().GetComponent<Hero>();
    if (hero && hero != this && hero->mHeroInfo) ConsiderFront(*hero);
}

// The rule of a touching ball: it is the one ahead if it is further down the pipe (or off the
// pipe altogether), or further along the stairs path; on the stairs any other touch clears it.
void Hero::ConsiderFront(Hero& hero) {
    if (mHeroState == HeroState::Pipe) {
        if (hero.mHeroState != HeroState::Pipe) {
            mFrontHero = &hero;
            return;
        }
        const float mine = transform().position().y;
        const float theirs = hero.transform().position().y;
        if (theirs < mine || (theirs == mine && hero.mHeroID > mHeroID)) mFrontHero = &hero;
    } else if (mHeroState == HeroState::Stair_Spline) {
        const bool onStairs = hero.mHeroState == HeroState::Stair_Spline;
        const float mine = mSplinePos();
        const float theirs = hero.mSplinePos();
        const bool ahead = theirs > mine || (theirs == mine && hero.mHeroID > mHeroID);
        mFrontHero = onStairs && ahead ? &hero : nullptr;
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

// Physics leaves out the trigger pairs between balls (a crowd would make them grow with its
// square). Once a frame each queued or descending ball is shown instead the one ball directly
// ahead, if it touches: on the stairs the next one along the path, in the pipe the next one down
// the queue, and for a ball with none of those the nearest touching ball off the pipe. A ball
// with nothing ahead forgets its front: balls bunched on one spot would otherwise keep waiting
// for each other in a ring.
void Hero::SpaceCrowd() {
    Crowd& crowd = SharedCrowd();
    if (!mFactory || (crowd.factory == mFactory && crowd.frame == engine::Time::FrameCount())) return;
    crowd.factory = mFactory;
    crowd.frame = engine::Time::FrameCount();
    Collect(*mFactory, crowd);
    // In this order the ball after each is the one ahead by ConsiderFront's rule, so the pass
    // sets the fronts itself: on the stairs the next along the path (ties: the higher id).
    std::sort(crowd.stairs.begin(), crowd.stairs.end(),
              [](const Placed& a, const Placed& b) { return a.key != b.key ? a.key < b.key : a.id < b.id; });
    for (std::size_t i = 0; i < crowd.stairs.size(); ++i) {
        const bool next = i + 1 < crowd.stairs.size() && Touching(crowd.stairs[i], crowd.stairs[i + 1]);
        crowd.stairs[i].hero->mFrontHero = next ? crowd.stairs[i + 1].hero : nullptr;
    }
    // Any touching ball off the pipe is ahead of a queued one.
    SortPipe(crowd);
    KeepNearPipe(crowd);
    for (std::size_t i = 0; i < crowd.pipe.size(); ++i) {
        const bool next = i > 0 && Touching(crowd.pipe[i], crowd.pipe[i - 1]);
        crowd.pipe[i].hero->mFrontHero =
            next ? crowd.pipe[i - 1].hero : NearestTouching(crowd.pipe[i], crowd.others);
    }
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
    ++sRecordChanges;
    mHeroInfo = nullptr;
    mHeroState = HeroState::None;
    SyncBroadphase();
    StopBody();
    if (mSplineController) mSplineController->SetSpline(nullptr);
    if (mFactory && mFactory->MergeAnchor()) transform().SetParent(mFactory->MergeAnchor(), true);
    mJumpBoardList.clear();
}

void Hero::ResetLayout() {
    SwitchTrail(false);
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
    SwitchTrail(true);
}

void Hero::SwitchTrail(bool on) {
    mTrailOn = on;
    if (!mTrail) return;
    mTrail->Clear();
    mTrail->emitting = on;
}

void Hero::ClearData() {
    ++sRecordChanges;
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
    SyncBroadphase();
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

// In the pipe a ball's front comes from SpaceCrowd, and the only boards it meets there are those
// a jump by code passes through, which the sweep still finds.
void Hero::SyncBroadphase() {
    if (mRigidbody) mRigidbody->inBroadphase = mHeroState != HeroState::Pipe;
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
