/*
 * Fills one mission row from its MissionInfo, takes the complete and skip taps, and moves the
 * panel between two missions. Both taps end in Pay, which reports the slot to MissionMgr. The
 * window then calls CheckComplete to send the panel out, and the end of that slide calls
 * CheckAnim, whose list refresh comes back through SetData. refreshX links the two halves of the
 * move, and an active tweener blocks further taps.
 */
#include "ui/MissionItemView.h"

#include <algorithm>
#include <string>

#include "data/DataMgr.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "framework/util/Util.h"
#include "framework/util/UtilScene.h"
#include "meta/MissionMgr.h"
#include "meta/NoAdMgr.h"
#include "ui/MissionWindow.h"

namespace Kiln {

namespace {
// Used for the way out and the way in, so a full change of mission takes about one second.
constexpr float kSlideSeconds = 0.5f;
/// Flying icons of one payment: a reward of millions of coins still flies a handful.
constexpr int kMaxFlyingIcons = 20;
}  // namespace

void MissionItemView::Init() {
    FindControls();
    // Attached once, when the row is made: a reused row keeps its one connection.
    mHooks.OnClick(btnComplete, [this] { OnCompleteClick(); });
    mHooks.OnClick(btnSkip, [this] { OnAdClick(); });
}

void MissionItemView::FindControls() {
    // Falling back to the row itself keeps bg non-null after Init, which the slides rely on since
    // they dereference it unchecked.
    bg = transform().Find("bg");
    if (!bg) bg = &transform();
    txtDesc = Brisk::UtilScene::GetChildControl<engine::Text>(*bg, "txtDesc");
    imgFill = Brisk::UtilScene::GetChildControl<engine::Image>(*bg, "fillBg/fill");
    // A template cannot name the image kind (its "type" names the component).
    if (imgFill) imgFill->type = engine::ImageType::Filled;
    txtReward = Brisk::UtilScene::GetChildControl<engine::Text>(*bg, "txtReward");
    btnComplete = Brisk::UtilScene::GetChildControl<engine::Button>(*bg, "btnComplete");
    btnSkip = Brisk::UtilScene::GetChildControl<engine::Button>(*bg, "btnSkip");
    // A missing control is only logged; Refresh tests the pointers and fills whatever is there.
    if (!txtDesc || !imgFill || !txtReward || !btnComplete || !btnSkip)
        engine::Log::Error("MissionItemView is missing a part of its row");
}

void MissionItemView::SetData(MissionInfo* info) {
    // The flag is used up by the first call after a slide out. The panel left towards +750 and now
    // enters from -750, so it seems to travel in one direction.
    if (refreshX) {
        refreshX = false;
        bg->SetLocalPosition({-offsetBgX, 0.f, 0.f});
        tweener =
            engine::DOLocalMoveX(*bg, 0.f, kSlideSeconds).SetUnscaled().OnComplete([this] { tweener = {}; });
    } else {
        bg->SetLocalPosition({0.f, 0.f, 0.f});
    }
    missionInfo = info;
    Refresh();
    // Shown last, once the new content is in place. A null info or a Null mission hides the row.
    gameObject().SetActive(info && info->MissionType() != MissionType::Null);
}

void MissionItemView::Refresh() {
    if (!missionInfo) return;
    const MissionInfo& info = *missionInfo;
    const std::string target = Brisk::Util::ShortStr(info.mTarget->Val(), DataMgr::Instance()->mShowDecimal);
    if (txtDesc)
        txtDesc->SetText(Brisk::Util::Format(engine::Localization::Translate(info.mDesc->Val()), {target}));
    if (txtReward)
        txtReward->SetText(Brisk::Util::ShortStr(info.mReward->Val(), DataMgr::Instance()->mShowDecimal));
    if (imgFill) imgFill->fillAmount = info.Progress();
    const bool complete = info.CanComplete();
    // Gives three cases: a finished mission shows an enabled complete button, an unfinished one
    // with a video ready shows skip, and an unfinished one without a video shows complete greyed
    // out.
    const bool skip = !complete && DataMgr::Instance()->IsRewardADReady();
    if (btnComplete) {
        btnComplete->gameObject().SetActive(!skip);
        btnComplete->SetInteractable(complete);
    }
    if (btnSkip) {
        btnSkip->gameObject().SetActive(skip);
        btnSkip->SetInteractable(!mSkipPending);
    }
}

void MissionItemView::ClearData() {
    missionInfo = nullptr;
    gameObject().SetActive(false);
}

// A hidden row reports false, so the window does not wait for a slide that would not be seen.
bool MissionItemView::CheckComplete(int index) {
    if (!missionInfo || missionInfo->MissionIndex != index || !gameObject().activeSelf()) return false;
    refreshX = true;
    tweener.Kill();
    // tweener is cleared before CheckAnim because that call can reach SetData, which stores the
    // slide-in there; clearing it afterwards would drop the new tween.
    tweener = engine::DOLocalMoveX(*bg, offsetBgX, kSlideSeconds).SetUnscaled().OnComplete([this] {
        tweener = {};
        if (MissionWindow* window = MissionWindow::Instance()) window->CheckAnim();
    });
    return true;
}

void MissionItemView::OnCompleteClick() {
    if (Sliding() || !missionInfo || !missionInfo->CanComplete()) return;
    Pay();
}

void MissionItemView::OnAdClick() {
    if (Sliding() || !missionInfo || mSkipPending) return;
    // Set before the video is requested. OnAdComplete leaves the flag alone; the second callback
    // clears it and refreshes the button.
    mSkipPending = true;
    if (btnSkip) btnSkip->SetInteractable(false);
    DataMgr::Instance()->ShowRewardAD(
        "CommonAD_MissionSkip", [this] { OnAdComplete(); },
        [this] {
            mSkipPending = false;
            Refresh();
        });
}

void MissionItemView::OnAdComplete() {
    // The slot may have changed while the video ran, so it is tested again. CanComplete is not
    // asked for, since the video stands in for the goal.
    if (!missionInfo || missionInfo->MissionType() == MissionType::Null) return;
    Pay();
    if (NoAdMgr::HasInstance()) NoAdMgr::Instance()->IncLimitCount(CommonAdType::CommonAD_MissionSkip, 1);
}

void MissionItemView::Pay() {
    const MissionInfo& info = *missionInfo;
    const RewardType type = info.mRewardType->Val();
    if (type != RewardType::Item && btnComplete) {
        const CurrencyType currency = type == RewardType::Coin ? CurrencyType::Cash : CurrencyType::Diamond;
        // Clamping before the cast keeps a huge reward from overflowing int: 0.4 gives 1 icon, 7.9
        // gives 7 and 5000000 gives 20.
        const int icons = static_cast<int>(std::clamp(info.mReward->Val(), 1.0, double(kMaxFlyingIcons)));
        Brisk::EventManager::Broadcast(
            Brisk::LGCoinFly(currency, btnComplete->transform().position(), icons));
    }
    // Must follow the broadcast: info refers to the slot's mission, which completing may replace.
    if (MissionMgr::HasInstance()) MissionMgr::Instance()->OnCompleteMission(info.MissionIndex);
}

}  // namespace Kiln
