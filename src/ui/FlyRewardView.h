#pragma once

#include <vector>

#include "economy/MetaSeams.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/messages/BroadcastCallBack.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace Kiln {

/// The flying reward: a model of its kind that enters from the right, swings between hover points
/// on alternate sides and leaves after half a minute, all on the game clock. Tapping it opens the
/// offer. Positions are relative to an anchor 50 units behind the normal canvas, so the object
/// keeps its place on the screen whatever the window's shape.
class FlyRewardView : public engine::Component {
public:
    static constexpr float ANIM_TIME = 4.f;
    static constexpr float WAIT_TIME = 3.f;
    static constexpr float REWARD_DISAPPEAR_TIME = 30.f;
    /// Seconds of the entry and of the exit flight.
    static constexpr float kEnterTime = 2.f;
    /// Waypoints of every hover leg and of the exit.
    static constexpr int kPathPoints = 5;
    /// Distance of the anchor behind the normal canvas, along the world's forward axis.
    static constexpr float kAnchorDepth = 50.f;

    /// Side of the next hover point: +1 or -1, flipped before each leg.
    int dir = 1;
    engine::Vec3 spawnPos{4.f, 0.f, 0.f};
    /// The current hover point, before the side factor.
    engine::Vec3 repePos{2.f, 3.f, 0.f};
    std::vector<engine::Vec3> posList{{2.f, 3.f, 0.f}, {0.f, 0.f, 0.f}, {2.f, -3.f, 0.f}};
    engine::Button* btnReward = nullptr;
    /// One model per kind, each named after it ("Coin").
    engine::Transform* rewardModelContainer = nullptr;
    engine::Tween moveTW;
    engine::Tween repeTW;
    /// The exit flight has started.
    bool isRecycle = false;
    engine::RoutineHandle coDelay;
    /// Game time at which the object appeared.
    double startTime = 0.0;
    FlyRewardType curRewardType = FlyRewardType::Coin;
    std::vector<engine::Transform*> rewardModelList;

    void InitCtrl();
    void OnOpen();
    void OnClose();
    void LogicUpdate();
    void Show();
    void Hide();
    void Reset();
    void RepeMove();
    void RecycleMove();
    void Recycle();
    void StopAnim();
    void RandomPos();
    /// Anchor-relative to world (`reverse` false), or world to anchor-relative (true).
    engine::Vec3 FixedPos(engine::Vec3 pos, bool reverse) const;
    /// `number` world waypoints of a wave from `start` to `end` (both anchor-relative): every
    /// point but the last at 1.2 times the start height, alternately a little above and below it,
    /// evenly spaced in x; the last is `end`. Valid until the next call.
    const std::vector<engine::Vec3>& GetMovePath(engine::Vec3 start, engine::Vec3 end, int number);
    /// A small offset of the wave: above the line for odd `i`, below it for even.
    static float GetRamdomLength(int i);

    void OnShowFlyReward(const Brisk::BroadcastArgs& args);
    void HideFlyView(const Brisk::BroadcastArgs& args);
    void OnRewardClick();

    void LoadFields(const engine::FieldReader& fields) override;

private:
    engine::Routine CoDelayMove();
    void ShowModelOf(FlyRewardType type);
    void PopIn();

    std::vector<engine::Vec3> mPath;
    engine::Tween mPopTW;
    UiHooks mHooks;
};

}  // namespace Kiln
