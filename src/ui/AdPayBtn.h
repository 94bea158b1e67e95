#pragma once

#include <string>

#include "data/AdSeams.h"
#include "data/CheckResult.h"
#include "data/DataMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "meta/AdTriggerMgr.h"
#include "meta/NoAdMgr.h"
#include "ui/RewardAdRequest.h"

namespace Kiln {

/// An action button paid with coins or, when the player is short of coins, with a rewarded video.
/// The owner refreshes it with the action's check and cost and listens to mCommonEvent, raised with
/// isAD true after a watched video and false for a coin payment. CommonBtn and FreeBtn differ only
/// in their button type, their maximum text and the ad placement they name.
template <class ButtonT>
class AdPayBtn : public engine::Component {
public:
    ButtonT* btnMain = nullptr;
    engine::Text* txtCost = nullptr;
    engine::GameObject* goADInfo = nullptr;
    engine::Text* txtAdDesc = nullptr;
    /// The picture the badge sits beside: it steps aside by mIconShiftWithBadge (canvas units,
    /// along x) while the badge shows, so the badge never covers it.
    engine::RectTransform* mIcon = nullptr;
    float mIconShiftWithBadge = 0.f;
    int mAdType = 0;
    CheckResult mCheckResult;
    engine::Signal<bool> mCommonEvent;

    void Start() override {
        if (btnMain) btnMain->onClick.Connect([this] { OnClick(); });
    }

    void RefreshAD(const CheckResult& check, double cost, bool forceDisableAD, int adType) {
        mCheckResult.mSuccess = check.mSuccess;
        mCheckResult.mCheckStatus = check.mCheckStatus;
        mAdType = adType;
        const bool showDecimal = DataMgr::Instance()->mShowDecimal;
        if (txtCost)
            txtCost->SetText(check.mCheckStatus == CheckStatus::Fail_MAX
                                 ? MaxText()
                                 : Brisk::Util::ShortStr(cost, showDecimal));
        if (check.mCheckStatus != CheckStatus::Fail_CoinNotEnough || forceDisableAD) {
            if (btnMain) btnMain->SetInteractable(check.mSuccess);
            SetBadge(false);
            return;
        }
        gameObject().SetActive(true);
        const bool ready = DataMgr::Instance()->IsRewardADReady();
        if (btnMain) btnMain->SetInteractable(ready);
        SetBadge(ready);
        if (ready && txtAdDesc) txtAdDesc->SetText(Brisk::Util::ShortStr(cost, showDecimal));
    }

    void LoadFields(const engine::FieldReader& fields) override {
        btnMain = fields.ComponentRef<ButtonT>("btnMain");
        txtCost = fields.ComponentRef<engine::Text>("txtCost");
        goADInfo = fields.Object("goADInfo");
        txtAdDesc = fields.ComponentRef<engine::Text>("txtAdDesc");
        mAdType = fields.Int("mAdType", mAdType);
        if (engine::GameObject* icon = fields.Object("mIcon"))
            mIcon = icon->GetComponent<engine::RectTransform>();
        mIconShiftWithBadge = fields.Float("mIconShiftWithBadge", mIconShiftWithBadge);
    }

protected:
    virtual std::string MaxText() const = 0;
    virtual std::string AdName() const = 0;

private:
    void SetBadge(bool shown) {
        if (goADInfo && goADInfo->activeSelf() != shown) goADInfo->SetActive(shown);
        if (!mIcon) return;
        engine::Vec2 p = mIcon->anchoredPosition();
        p.x = shown ? mIconShiftWithBadge : 0.f;
        mIcon->SetAnchoredPosition(p);
    }

    void OnClick() {
        if (AdTriggerMgr::HasInstance()) AdTriggerMgr::Instance()->IncClickCount();
        if (mCheckResult.mCheckStatus == CheckStatus::Fail_CoinNotEnough)
            RequestRewardAD(AdName(), [this] { SuccessAD(); });
        else
            mCommonEvent.Emit(false);
        DataMgr::Instance()->LightImpact();
    }

    void SuccessAD() {
        engine::Log::Info("SuccessAD adType " + CommonAdTypeName(mAdType));
        if (NoAdMgr::HasInstance()) NoAdMgr::Instance()->IncLimitCount(static_cast<CommonAdType>(mAdType), 1);
        mCommonEvent.Emit(true);
    }
};

}  // namespace Kiln
