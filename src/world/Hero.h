#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "world/HeroState.h"

namespace engine {
class Animation;
class TrailRenderer;
class Collider;
class Rigidbody;
class SplineFollower;
class Transform;
}  // namespace engine

namespace Kiln {

class Factory;
class FactoryInfo;
class HeroInfo;
class JumpBoard;
class Layout;

/// The ball on screen. It runs its board's lap as a state machine (pipe, stairs, trampoline or
/// drop, rise, return) and pays a hit for every active jump board it touches.
class Hero : public engine::Component {
public:
    void SetData(Factory* baseFactory, HeroInfo* heroInfo, bool isFromMerge, bool isMainLayout);
    void LogicUpdate();
    /// The path follower's move and then LogicUpdate, over Time::DeltaTime().
    void StepLap();
    void ReadyMerge();
    void ResetLayout();
    void ClearData();
    /// Pays the ball's multiplier and spends its lap; returns what it earned (the area shows the
    /// sum per zone).
    double SettlementIncome();
    void ReachBottom();
    void PlayTrigger(int heroID);
    bool IsRigidbodyStop() const;
    bool IsCloseFrontHero();
    bool IsRepeatedBoard(JumpBoard* board);
    void ClearJumpBoardList() { mJumpBoardList.clear(); }
    void ReEnableTrail();
    /// Shows or hides the trail; either way its old points go, so a ball moved by code (a new
    /// board, the born point, a pooled ball's new use) leaves no streak.
    void SwitchTrail(bool on);
    float mSplinePos() const;
    bool mIsNeedPhysics() const;

    void LoadFields(const engine::FieldReader& fields) override;
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    /// The front-ball rule for a ball `hero` that touches this one.
    void ConsiderFront(Hero& hero);
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    /// What a queued ball held by the one ahead read in its last step. While none of it changed
    /// its next step would do the same nothing again, so it is skipped: a crowd of thousands
    /// waits in the pipe, and each step of each waiting ball would read half a dozen objects.
    struct Waiting {
        std::uint64_t records = 0;
        std::uint64_t hierarchy = 0;
        std::uint64_t ownVersion = 0;
        const Hero* front = nullptr;
        const engine::Transform* frontPose = nullptr;
        std::uint64_t frontVersion = 0;
    };
    /// Bumped whenever a ball's record is set, dropped or its view leaves the live scene: a
    /// waiting ball's front may have gone (a new record also means a new set-up).
    static inline std::uint64_t sRecordChanges = 0;

    /// Notes that the pipe step just found the ball held, with both poses freshly read.
    void NoteWaiting();
    /// The ball itself: state, record, cool-down and pose as when it began to wait.
    bool UnchangedSinceWaiting() const;
    bool FrontUnchangedSinceWaiting() const;

public:
    // First what the frame's walks read of every ball (the spacing pass, the waiting check), so
    // it shares the object's first cache lines: a crowd of thousands is walked several times.
    HeroInfo* mHeroInfo = nullptr;
    Layout* mFacLayout = nullptr;
    Hero* mFrontHero = nullptr;
    float mHeroID = 0.f;
    HeroState mHeroState = HeroState::None;
    bool isCanAddCoin = true;

private:
    bool mWaiting = false;
    Waiting mWait;

public:
    Factory* mFactory = nullptr;
    FactoryInfo* mFacInfo = nullptr;
    engine::Transform* mModel = nullptr;
    engine::Animation* mFlashAni = nullptr;
    engine::TrailRenderer* mTrail = nullptr;
    /// Whether the trail is shown; SwitchTrail keeps the renderer in step.
    bool mTrailOn = false;
    engine::Rigidbody* mRigidbody = nullptr;
    engine::Collider* mCollider = nullptr;
    engine::SplineFollower* mSplineController = nullptr;
    float mDisFromFront = 0.f;
    float mIncomeMul = 0.f;
    std::vector<JumpBoard*> mJumpBoardList;
    float mLastPosY = 0.f;
    float t_Down = 0.f;
    float t_Up = 0.f;
    float coolTimer = 0.f;
    engine::Vec3 mReadyRiseTarget{0.f};

private:
    void SetupMain(bool isFromMerge);
    void SetupDeputy();
    /// A multiplier zone touched in the drop game.
    void EnterZone(const engine::GameObject& zone);
    engine::Routine ClearDataLater();
    /// One state step; true when the machine moved on and the next state runs in this frame.
    bool StepPipe(float dt);
    bool StepStairs(float dt);
    void StepRise(float dt);
    void StepReadyRise(float dt);
    void StepReturnStart();
    void StepReturnBorn(float dt);
    void StepCoolDown(float dt);
    /// Once a frame for the whole board: shows each ball the one directly ahead.
    void SpaceCrowd();
    void AdjustStairSpeed(float dt);
    void EndStairs();
    void EnterStairs(float speed);
    /// Moves towards `target` by at most `step`; true once within `tolerance`.
    bool MoveTowards(const engine::Vec3& target, float step, float tolerance);
    void HitBoard(JumpBoard& board);
    void CatchFloor();
    void Land();
    void SetBody(bool gravity, bool trigger);
    /// Queued in the pipe a ball needs no pairs: it stays out of the broadphase there.
    void SyncBroadphase();
    void StopBody();
    void PlayFlash();
    void PayHit(float incomeMul);
    engine::Routine ReEnableTrailLater();
};

}  // namespace Kiln
