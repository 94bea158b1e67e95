/*
 * Binds a shop item to a copy of its template and sells it on a tap. The constructor finds the
 * controls by path, SetData stores the item and calls the subclass's Refresh, and Refresh ends in
 * ShowPrice. Between Clear and the next SetData info is null, which the click and refresh methods
 * check first.
 */
#include "ui/GroupItemView.h"

#include <string>

#include "data/DataMgr.h"
#include "data/refs/RefShop.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "framework/util/UtilScene.h"
#include "meta/ShopMgr.h"
#include "ui/CoinFeedback.h"
#include "ui/MsgTipWindow.h"

namespace Kiln {

namespace {
constexpr int kFlyingCoins = 20;

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

GroupItemView::GroupItemView(engine::GameObject* item) : ItemGO(item), Trans(&item->transform()) {
    using Brisk::UtilScene;
    // These paths must match the template's hierarchy, including the odd "icon (1)".
    txtTitle = UtilScene::GetChildControl<engine::Text>(*Trans, "BG/txtCount");
    imgIcon = UtilScene::GetChildControl<engine::Image>(*Trans, "BG/bg/icon (1)");
    txtMul = UtilScene::GetChildControl<engine::Text>(*Trans, "BG/bg/txtMul");
    button = UtilScene::GetChildControl<engine::Button>(*Trans, "BG/btnBuy");
    txtCost = UtilScene::GetChildControl<engine::Text>(*Trans, "BG/btnBuy/txtCount");
    // The call is virtual, so a subclass's OnClick runs. The handler keeps this pointer, so the
    // view must outlive any click on its button.
    if (button) button->onClick.Connect([this] { OnClick(); });
}

void GroupItemView::SetData(const ShopItemInfo* item) {
    info = item;
    // The item is stored first because Refresh reads it.
    ItemGO->SetActive(true);
    Refresh();
}

void GroupItemView::Clear() {
    info = nullptr;
    ItemGO->SetActive(false);
}

void GroupItemView::OnClick() {
    if (!info) return;
    if (!info->CanUnlocked()) {
        Brisk::MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    info->Unlock();
    engine::Log::Info("Shop Item Unlocked");
}

// Reads info unchecked, so callers must have ruled out null.
void GroupItemView::ShowPrice() {
    SetText(txtCost, std::to_string(info->mRefShop->Param));
    if (button) button->SetInteractable(info->IsOffered());
}

void TimeWarpView::Refresh() {
    if (!info) return;
    SetText(txtMul, engine::Localization::Translate(info->mRefShop->Desc));
    SetText(txtTitle, Brisk::Util::ShortStr(info->TimeWarpCoins(), DataMgr::Instance()->mShowDecimal));
    ShowPrice();
}

void TimeWarpView::OnClick() {
    // An item that is no longer on offer is ignored silently, while one that cannot be paid for
    // gets a tip.
    if (!info || !info->IsOffered()) return;
    if (!info->CanUnlocked()) {
        Brisk::MsgTipWindow::ShowTip("Not much diamonds");
        return;
    }
    info->Unlock();
    // The coins burst from the middle of the item's own transform, after the unlock.
    CoinFeedback(kFlyingCoins, Trans->position());
}

void BoostView::Refresh() {
    if (!info) return;
    SetText(txtMul, "X2");
    SetText(txtTitle, engine::Localization::Translate(info->mRefShop->Desc));
    ShowPrice();
}

}  // namespace Kiln
