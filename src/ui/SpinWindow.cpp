/*
 * Runs the lucky wheel from the click to the paid prize. OnSpinClick asks for a video, whose
 * callback calls StartSpin; that draws the prize first and then animates the wheel to its segment,
 * and EndSpin pays it when the tween completes. Two states block a new spin: mAsking while a video
 * is pending, and an active tweener while the wheel turns. SetWheelAngle moves the wheel and its
 * segments together.
 */
#include "ui/SpinWindow.h"

#include <cmath>
#include <string>

#include "data/AdSeams.h"
#include "data/DataMgr.h"
#include "data/refs/RefSpin.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "framework/messages/CurrencyType.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/LogicEvents.h"
#include "framework/util/UtilScene.h"
#include "meta/NoAdMgr.h"
#include "meta/SpinMgr.h"
#include "ui/CoinFeedback.h"
#include "ui/MsgTipWindow.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
constexpr float kTurns = 3.f * 360.f;
constexpr int kCashIcons = 20;

/// `degrees` in [0, 360).
float Normalized(float degrees) {
    // std::fmod keeps the sign of its input: -120 stays -120 and becomes 240 here, while 1170
    // becomes 90.
    const float r = std::fmod(degrees, 360.f);
    return r < 0.f ? r + 360.f : r;
}
}  // namespace

void SpinWindow::InitCtrl() {
    BindTermTexts(gameObject());
    using Brisk::UtilScene;
    btnClose = UtilScene::GetChildControl<engine::Button>(transform(), "Root/BG/btnClose");
    btnSpin = UtilScene::GetChildControl<engine::Button>(transform(), "Root/BG/btnHire");
    engine::Transform* wheel = transform().Find("Root/BG/spinBg");
    spinParent = wheel ? &wheel->gameObject() : nullptr;
    // Without a wheel viewList stays empty, and the loops over it do nothing.
    if (!spinParent) return;
    for (engine::Transform* child : spinParent->transform().children())
        viewList.push_back(std::make_unique<SpinView>(&child->gameObject()));
}

void SpinWindow::RefreshList() {
    const std::vector<SpinInfo>* infos = SpinMgr::HasInstance() ? &SpinMgr::Instance()->infoList : nullptr;
    const std::size_t n = infos ? infos->size() : 0;
    for (std::size_t i = 0; i < viewList.size(); ++i) {
        if (i < n)
            viewList[i]->SetData(-360.f / static_cast<float>(n) * static_cast<float>(i), &(*infos)[i]);
        else
            viewList[i]->Clear();
    }
    // The segments may have new angles, so they are placed again for the wheel's present turn.
    SetWheelAngle(mWheelAngle);
    SetBusy(IsSpinning() || mAsking);
}

void SpinWindow::InitMsg() {
    mHooks.OnClick(btnClose, [this] { OnCloseClick(); });
    mHooks.OnClick(btnSpin, [this] { OnSpinClick(); });
}

// The button is ignored during a spin; OnPreClose covers a close that comes by another way.
void SpinWindow::OnCloseClick() {
    if (IsSpinning()) return;
    CloseWindow();
}

void SpinWindow::OnPreClose() {
    // A spin never runs into a closed window: the prize is paid at once.
    if (IsSpinning()) tweener.Kill(true);
}

// Without a NoAdMgr no limit applies.
bool SpinWindow::LimitReached() const {
    constexpr int type = static_cast<int>(CommonAdType::CommonAD_Spin);
    return NoAdMgr::HasInstance() &&
           NoAdMgr::Instance()->IsLimiteForMax(CommonAdType::CommonAD_Spin,
                                               DataMgr::Instance()->CommonAD2LimitCount(type));
}

void SpinWindow::OnSpinClick() {
    // One spin at a time, one video per spin.
    if (IsSpinning() || mAsking) return;
    if (!SpinMgr::HasInstance() || SpinMgr::Instance()->totalProbability <= 0) return;
    // Ad-free players spin without a video, so the day's limit keeps that from paying without end.
    if (LimitReached()) {
        Brisk::MsgTipWindow::ShowTip("No more spins today");
        return;
    }
    mAsking = true;
    SetBusy(true);
    // The callbacks look the window up again instead of capturing it, because it may be closed or
    // gone by then. The first starts the spin, the second ends the asking state. The button stays
    // off whichever runs first, since each side checks the other's state.
    DataMgr::Instance()->ShowRewardAD(
        kAdName,
        [] {
            if (SpinWindow* window = Instance(); window && window->hasOpen) window->StartSpin();
        },
        [] {
            if (SpinWindow* window = Instance()) {
                window->mAsking = false;
                window->SetBusy(window->IsSpinning());
            }
        });
}

void SpinWindow::StartSpin() {
    if (IsSpinning() || !SpinMgr::HasInstance()) return;
    const int index = SpinMgr::Instance()->GetSpinIndex();
    engine::Log::Info("Get Spin: " + std::to_string(index));
    // Turning the wheel by the negated segment angle brings that segment to the pointer. If no
    // segment shows the drawn row, the wheel stops at 0.
    float target = 0.f;
    for (const auto& view : viewList)
        if (view->spinInfo && view->spinInfo->refSpin->Index == index) target = -view->angle;
    const float start = Normalized(mWheelAngle);
    SetWheelAngle(start);
    // Three full turns, then on to the drawn segment, always forwards.
    const float end = start + kTurns + Normalized(target - start);
    tweener = engine::To(
                  &gameObject(), [this] { return mWheelAngle; }, [this](float a) { SetWheelAngle(a); }, end,
                  kSpinSeconds)
                  .OnComplete([this, index] { EndSpin(index); });
    // The spin counts towards the limit when it starts, not when its prize is paid.
    NoAdMgr::Instance()->IncLimitCount(CommonAdType::CommonAD_Spin, 1);
    SetBusy(true);
}

void SpinWindow::EndSpin(int index) {
    // Emptying the handle first makes IsSpinning false for the code that follows.
    tweener = {};
    mLastIndex = index;
    SetBusy(mAsking);
    const SpinInfo* info = SpinMgr::Instance()->GetSpinInfo(index);
    if (!info) return;
    // The prize is paid before the flying icons are broadcast, so they are display and not the
    // payment.
    info->GetReward();
    const glm::vec3 from = transform().position();
    const RewardType type = info->refSpin->RewardType;
    if (type == RewardType::Diamond)
        Brisk::EventManager::Broadcast(
            Brisk::LGCoinFly(CurrencyType::Diamond, from, FlyIconCount(info->GetRewardValue())));
    else if (type == RewardType::Coin)
        Brisk::EventManager::Broadcast(Brisk::LGCoinFly(CurrencyType::Cash, from, kCashIcons));
}

void SpinWindow::SetWheelAngle(float degrees) {
    mWheelAngle = degrees;
    if (spinParent) spinParent->transform().SetLocalEulerAngles({0.f, 0.f, degrees});
    for (const auto& view : viewList)
        view->Place(degrees, kRimRadius);
}

void SpinWindow::SetBusy(bool busy) {
    if (btnSpin) btnSpin->SetInteractable(!busy);
}

}  // namespace Kiln
