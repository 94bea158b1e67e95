/*
 * Shows a chest gift and pays for it when sold, holding the tip itself rather than through a
 * shared tip base. OpenWindow takes the tip and draws the amount, Refresh displays both, and
 * OnSellClick pays the stored reward and closes. A tip that was shown is recycled on a swap to
 * another one or on close.
 */
#include "ui/TipGoldItemWindow.h"

#include "data/DataMgr.h"
#include "economy/CoinMgr.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "framework/util/UtilScene.h"
#include "meta/TipGift.h"
#include "ui/CoinFeedback.h"
#include "ui/TermBinding.h"

namespace Kiln {

namespace {
constexpr int kFlyingCoins = 10;
}  // namespace

bool TipGoldItemWindow::OpenWindow(TipInfo* tip) {
    auto* gift = dynamic_cast<TipGiftInfo*>(tip);
    if (!gift) {
        engine::Log::Error("tipGiftInfo cant be null");
        return false;
    }
    // Reopening with the tip already held must not recycle it, as it is about to be shown again.
    if (tipGiftInfo && tipGiftInfo != gift) tipGiftInfo->Recycle();
    tipGiftInfo = gift;
    // Tip and amount are set before either path below, since Refresh reads them both.
    reward = gift->GetRewardCount();
    if (hasOpen) {
        Refresh();
        return true;
    }
    Brisk::WindowMgr::Instance().OpenWindow<TipGoldItemWindow>();
    // A failed opening only lets go of the tip; it is not recycled here, and false tells the
    // caller.
    if (!hasOpen) tipGiftInfo = nullptr;
    return hasOpen;
}

void TipGoldItemWindow::LoadFields(const engine::FieldReader& fields) {
    txtCount = fields.ComponentRef<engine::Text>("txtCount");
}

void TipGoldItemWindow::InitCtrl() {
    BindTermTexts(gameObject());
    using Brisk::UtilScene;
    btnSell = UtilScene::GetChildControl<engine::Button>(transform(), "Root/btnOK");
    txtTitle = UtilScene::GetChildControl<engine::Text>(transform(), "Root/title/txtTitle");
    txtDesc = UtilScene::GetChildControl<engine::Text>(transform(), "Root/txtTip");
    imgIcon = UtilScene::GetChildControl<engine::Image>(transform(), "Root/iconGold");
}

void TipGoldItemWindow::InitMsg() {
    mHooks.OnClick(btnSell, [this] { OnSellClick(); });
}

void TipGoldItemWindow::OnPreClose() {
    if (tipGiftInfo) tipGiftInfo->Recycle();
    tipGiftInfo = nullptr;
}

void TipGoldItemWindow::Refresh() {
    using engine::Localization;
    if (txtTitle) txtTitle->SetText(Localization::Translate("TREASURE CHEST!"));
    if (txtDesc)
        txtDesc->SetText(Localization::Translate(
            "Great, we got a treasure chest. You can get a lot of money by selling it!"));
    if (imgIcon && tipGiftInfo) imgIcon->sprite = tipGiftInfo->TipSprite();
    if (txtCount) txtCount->SetText(Brisk::Util::ShortStr(reward, DataMgr::Instance()->mShowDecimal));
}

void TipGoldItemWindow::OnSellClick() {
    CoinFeedback(kFlyingCoins, transform().position());
    CoinMgr::Instance()->AddCoin(reward);
    CloseWindow();
    // The ad is requested after the payment and the close, so the coins do not depend on its
    // outcome.
    DataMgr::Instance()->ShowIntertitialAd();
}

}  // namespace Kiln
