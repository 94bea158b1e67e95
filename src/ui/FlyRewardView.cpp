/*
 * Flies a tappable reward model over the screen. A broadcast leads to Show, which resets the
 * flight and picks the reward; the model enters, then RepeMove and CoDelayMove call each other to
 * sweep it from side to side. A tap or a close message ends this at once through Hide, while a
 * timeout first sends the model out along RecycleMove. Hide also tells FlyMgr that no flight is
 * shown, so each way out has to end there.
 */
#include "ui/FlyRewardView.h"

#include <glm/geometric.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/messages/Send.h"
#include "meta/FlyMgr.h"
#include "ui/FlyRewardWindow.h"
#include "ui/UIRootTwoD.h"

namespace Kiln {

namespace {
// Compared with a squared distance, so points closer than 0.00001 units count as the same.
constexpr float kSamePointSqr = 1e-10f;
constexpr float kWaveHeight = 1.2f;
constexpr int kPathResolution = 10;
// The model grows in as it enters: on a wide screen the entry point is on screen.
constexpr float kPopTime = 0.3f;

void SetShown(engine::GameObject& object, bool shown) {
    if (object.activeSelf() != shown) object.SetActive(shown);
}
}  // namespace

void FlyRewardView::LoadFields(const engine::FieldReader& fields) {
    btnReward = fields.ComponentRef<engine::Button>("btnReward");
    if (engine::GameObject* o = fields.Object("rewardModelContainer")) rewardModelContainer = &o->transform();
    spawnPos = fields.Vec3("spawnPos", spawnPos);
    repePos = fields.Vec3("repePos", repePos);
}

void FlyRewardView::InitCtrl() {
    // The models are the container's direct children, and ShowModelOf finds them by object name,
    // so those names must equal the ones FlyRewardTypeName returns.
    rewardModelList.clear();
    if (rewardModelContainer)
        for (engine::Transform* child : rewardModelContainer->children())
            rewardModelList.push_back(child);
    mPath.reserve(kPathPoints);
    SetShown(gameObject(), false);
}

void FlyRewardView::OnOpen() {
    // The view is open but inactive until a flight is announced, with its broadcasts already
    // registered.
    SetShown(gameObject(), false);
    mHooks.OnClick(btnReward, [this] { OnRewardClick(); });
    Brisk::Send::RegisterMsg(Brisk::SendType::ShowFlyReward, this, &FlyRewardView::OnShowFlyReward);
    Brisk::Send::RegisterMsg(Brisk::SendType::CloseFlyView, this, &FlyRewardView::HideFlyView);
}

void FlyRewardView::OnClose() {
    // A flight still announced would hold the flying-reward timer for the rest of the run.
    Hide();
    mHooks.Clear();
    Brisk::Send::UnregisterMsg(Brisk::SendType::ShowFlyReward, this, &FlyRewardView::OnShowFlyReward);
    Brisk::Send::UnregisterMsg(Brisk::SendType::CloseFlyView, this, &FlyRewardView::HideFlyView);
}

void FlyRewardView::LogicUpdate() {
    // Once the exit has begun, isRecycle stops later updates from restarting it.
    if (!gameObject().activeSelf() || isRecycle) return;
    if (engine::Time::GameTime() - startTime < REWARD_DISAPPEAR_TIME) return;
    isRecycle = true;
    // The sweep chain must stop first, or its waiting routine would start another sweep during the
    // exit.
    StopAnim();
    RecycleMove();
}

void FlyRewardView::OnShowFlyReward(const Brisk::BroadcastArgs&) {
    engine::Log::Info("OnShowFlyReward");
    isRecycle = false;
    Show();
}

void FlyRewardView::Show() {
    // The entry tween starts before a reward is picked, so the branch without one relies on Hide
    // to stop it.
    Reset();
    const std::optional<FlyRewardType> kind =
        FlyMgr::HasInstance() ? FlyMgr::Instance()->PickFlyType() : std::nullopt;
    if (!kind) {
        // Nothing to carry: the flight ends here, and the timer runs again.
        Hide();
        return;
    }
    curRewardType = *kind;
    ShowModelOf(curRewardType);
    SetShown(gameObject(), true);
}

void FlyRewardView::ShowModelOf(FlyRewardType type) {
    const char* name = FlyRewardTypeName(type);
    for (engine::Transform* model : rewardModelList)
        SetShown(model->gameObject(), model->gameObject().name == name);
}

void FlyRewardView::Hide() {
    if (FlyMgr::HasInstance()) FlyMgr::Instance()->SetIsShowFly(false);
    StopAnim();
    // The pop-in is killed here because StopAnim leaves it alone, which lets a model go on growing
    // when only its path changes.
    mPopTW.Kill();
    SetShown(gameObject(), false);
}

void FlyRewardView::Reset() {
    // A flight announced while one is running starts over instead of adding a second chain.
    StopAnim();
    // The target has to be chosen before the entry tween below reads repePos.
    RandomPos();
    isRecycle = false;
    transform().SetPosition(FixedPos(spawnPos, false));
    startTime = engine::Time::GameTime();
    dir = 1;
    moveTW = engine::DOMove(transform(), FixedPos(repePos, false), kEnterTime)
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([this] { RepeMove(); });
    PopIn();
}

void FlyRewardView::PopIn() {
    if (!rewardModelContainer) return;
    mPopTW.Kill();
    rewardModelContainer->SetLocalScale(engine::Vec3(0.f));
    // OutBack overshoots, so the scale passes 1 briefly before settling on it.
    mPopTW = engine::DOScale(*rewardModelContainer, 1.f, kPopTime).SetEase(engine::Ease::OutBack);
}

void FlyRewardView::RepeMove() {
    RandomPos();
    // The entry heads for the point's own x, the first sweep for its mirror image and the next for
    // the unmirrored side again. A point with x = 3 is thus reached at 3 or at -3, depending on
    // dir.
    dir = -dir;
    const engine::Vec3 end(repePos.x * static_cast<float>(dir), repePos.y, repePos.z);
    const std::vector<engine::Vec3>& path =
        GetMovePath(FixedPos(transform().position(), true), end, kPathPoints);
    repeTW = engine::DOPath(transform(), path, ANIM_TIME, engine::PathType::CatmullRom, kPathResolution)
                 .SetEase(engine::Ease::InOutQuad);
    coDelay = StartRoutine(CoDelayMove());
}

engine::Routine FlyRewardView::CoDelayMove() {
    // The wait covers the sweep itself plus a pause, so the next sweep starts only after this one
    // has arrived.
    co_await engine::WaitSeconds{ANIM_TIME + WAIT_TIME};
    RepeMove();
}

void FlyRewardView::RecycleMove() {
    // The model leaves on the side given by dir: at spawnPos.x for 1, at its mirror image for -1.
    const engine::Vec3 end(spawnPos.x * static_cast<float>(dir), spawnPos.y, spawnPos.z);
    const std::vector<engine::Vec3>& path =
        GetMovePath(FixedPos(transform().position(), true), end, kPathPoints);
    repeTW = engine::DOPath(transform(), path, kEnterTime, engine::PathType::CatmullRom, kPathResolution)
                 .SetEase(engine::Ease::InOutQuad)
                 .OnComplete([this] { Hide(); });
}

void FlyRewardView::Recycle() {
    StopAnim();
    RecycleMove();
}

void FlyRewardView::StopAnim() {
    moveTW.Kill();
    repeTW.Kill();
    if (coDelay) StopRoutine(coDelay);
    // The handle is cleared so that a repeated call does not stop the same routine again.
    coDelay = {};
}

void FlyRewardView::RandomPos() {
    // Only points away from the current one count; with none (one point, or all the same) the
    // current point stays, where picking until one differs would never end.
    auto differs = [this](const engine::Vec3& p) {
        const engine::Vec3 d = p - repePos;
        return glm::dot(d, d) >= kSamePointSqr;
    };
    int others = 0;
    for (const engine::Vec3& p : posList)
        others += differs(p) ? 1 : 0;
    if (others == 0) return;
    // With four distinct points, one of them current, others is 3 and pick is 0, 1 or 2. A pick of
    // 1 passes over the first differing point and takes the second, so each has its own value.
    int pick = engine::Random::Range(0, others);
    for (const engine::Vec3& p : posList) {
        if (!differs(p)) continue;
        if (pick-- == 0) {
            repePos = p;
            return;
        }
    }
}

// Converts between positions relative to the normal canvas and world positions. With the canvas at
// x = 10, a relative 3 becomes 13, and reverse turns 13 back into 3.
engine::Vec3 FlyRewardView::FixedPos(engine::Vec3 pos, bool reverse) const {
    const Brisk::UIRootTwoD* root = Brisk::UIRootTwoD::Instance();
    engine::Vec3 anchor(0.f, 0.f, kAnchorDepth);
    if (root && root->normalCanvas) anchor += root->normalCanvas->transform().position();
    return reverse ? pos - anchor : pos + anchor;
}

// Takes relative positions and returns world ones. The result is the shared mPath buffer, so the
// next call overwrites it.
const std::vector<engine::Vec3>& FlyRewardView::GetMovePath(engine::Vec3 start, engine::Vec3 end,
                                                            int number) {
    mPath.clear();
    if (number < 1) return mPath;
    const float baseY = kWaveHeight * start.y;
    const float stepX = (end.x - start.x) / static_cast<float>(number);
    mPath.emplace_back(start.x, baseY, start.z);
    for (int i = 1; i < number; ++i)
        mPath.emplace_back(mPath.back().x + stepX, baseY + GetRamdomLength(i), 0.f);
    // From x = 0 to 8 with 4 points the steps give 0, 2, 4 and 6, and the last is replaced by the
    // exact end at 8. With a single point only the end remains.
    mPath.back() = end;
    for (engine::Vec3& p : mPath)
        p = FixedPos(p, false);
    return mPath;
}

float FlyRewardView::GetRamdomLength(int i) {
    // Odd points lie above the base height and even ones below it, which makes the path wave.
    return i % 2 != 0 ? engine::Random::Range(0.05f, 0.15f) : engine::Random::Range(-0.15f, -0.05f);
}

void FlyRewardView::HideFlyView(const Brisk::BroadcastArgs&) {
    // A close message without an announced flight is ignored.
    if (FlyMgr::HasInstance() && FlyMgr::Instance()->IsShowFly()) Hide();
}

void FlyRewardView::OnRewardClick() {
    // Hide leaves curRewardType untouched, so the window still opens for the reward that was
    // tapped.
    Hide();
    if (FlyRewardWindow* window = FlyRewardWindow::Instance()) window->OpenWindow(curRewardType);
}

}  // namespace Kiln
