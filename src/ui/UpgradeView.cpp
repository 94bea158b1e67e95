/*
 * Fills one row of the upgrade list from an UpgradeInfo and turns its taps into upgrades. SetData
 * looks up the controls for a new row object, rewrites name, description and icon when the item's
 * index changes, then lets Refresh update level, progress and buttons. Controls missing from the
 * template stay null and are passed over. The tap handlers ask the item again instead of using the
 * stored canUpgrade, and mWaitingVideo holds back further video requests while one is pending.
 */
#include "ui/UpgradeView.h"

#include <memory>
#include <string>

#include "data/DataMgr.h"
#include "economy/UpgradeInfo.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/util/Util.h"
#include "ui/RefTextures.h"

namespace Kiln {

namespace {
engine::GameObject* At(engine::GameObject& root, std::string_view path) {
    engine::Transform* t = root.transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}
template <class T>
T* ComponentAt(engine::GameObject& root, std::string_view path) {
    engine::GameObject* go = At(root, path);
    return go ? go->GetComponent<T>() : nullptr;
}
// Accepts null, and calls SetActive only when the state really changes.
void Show(engine::GameObject* go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
void Show(engine::Component* c, bool shown) {
    if (c) Show(&c->gameObject(), shown);
}
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

void UpgradeView::FindControls(engine::GameObject& item) {
    ItemGO = &item;
    Trans = &item.transform();
    imgOver = ComponentAt<engine::Image>(item, "BG/over");
    imgIcon = ComponentAt<engine::Image>(item, "BG/icon");
    txtLv = ComponentAt<engine::Text>(item, "BG/txtLv");
    txtName = ComponentAt<engine::Text>(item, "BG/txtName");
    txtDesc = ComponentAt<engine::Text>(item, "BG/txtDesc");
    imgFill = ComponentAt<engine::Image>(item, "BG/fillBg/fill");
    // A template cannot name the image kind (its "type" names the component): the bar fills here.
    if (imgFill) imgFill->type = engine::ImageType::Filled;
    txtFill = ComponentAt<engine::Text>(item, "BG/fillBg/Text");
    btnUpgrade = ComponentAt<engine::Button>(item, "BG/Btns/btnUpgrade");
    trBtnUnactive = At(item, "BG/Btns/btnUpgrade/unactive");
    txtCost = ComponentAt<engine::Text>(item, "BG/Btns/btnUpgrade/txtCount");
    imgLock = At(item, "unactive");
    btnFree = ComponentAt<engine::Button>(item, "BG/Btns/btnAds");
    txtFreeCount = ComponentAt<engine::Text>(item, "BG/Btns/btnAds/Text");
    // Hidden from the start, because RefreshButtons returns before reaching this button for items
    // that are not Common.
    Show(btnFree, false);
    if (btnUpgrade) btnUpgrade->onClick.Connect([this] { OnUpgradeClick(); });
    if (btnFree) btnFree->onClick.Connect([this] { OnFreeClick(); });
}

void UpgradeView::SetData(engine::GameObject& item, UpgradeInfo* info) {
    // FindControls connects the click handlers, so running it again for the same row would make
    // one tap count twice.
    if (ItemGO != &item) FindControls(item);
    if (!info) return;
    upgradeInfo = info;
    // A recycled row may come back with another item. The wait flag belongs to the previous item
    // and is dropped with its texts; the same item keeps both.
    if (curUpgradeID != info->refUpgrade->Index) {
        curUpgradeID = info->refUpgrade->Index;
        mWaitingVideo = false;
        ShowItemTexts();
    }
    // Filled before it is shown, so a hidden row does not appear with its previous contents.
    Refresh();
    Show(ItemGO, true);
}

void UpgradeView::ShowItemTexts() {
    const RefUpgrade& r = *upgradeInfo->refUpgrade;
    SetText(txtName, r.Name);
    SetText(txtDesc, Brisk::Util::Format(r.Desc, {upgradeInfo->GetProfitStr(1)}));
    if (imgIcon) imgIcon->sprite = RefTexture(r.IconStr);
}

void UpgradeView::Refresh() {
    if (!upgradeInfo) return;
    SetText(txtLv, Brisk::Util::Format("LV {0}", {std::to_string(upgradeInfo->Level())}));
    const float progress = upgradeInfo->GetLvProgress();
    // RefreshButtons reads isMax, so it is set first. A progress of 0.4 fills 40 percent of the
    // bar; 1 or more shows imgOver and hides the upgrade button.
    isMax = progress >= 1.f;
    Show(imgOver, isMax);
    if (imgFill) imgFill->fillAmount = progress;
    // At level 0 the text is emptied, which also removes what an earlier item left on the row.
    SetText(txtFill, upgradeInfo->Level() > 0 ? upgradeInfo->GetProfitStr(0) : std::string());
    RefreshButtons();
}

void UpgradeView::RefreshButtons() {
    canUpgrade = upgradeInfo->CanUpgrade();
    Show(btnUpgrade, !isMax);
    SetText(txtCost, Brisk::Util::ShortStr(upgradeInfo->GetCost(), DataMgr::Instance()->mShowDecimal));
    Show(trBtnUnactive, !canUpgrade);
    Show(imgLock, !upgradeInfo->IsUnLock());
    if (upgradeInfo->refUpgrade->UpgradeType != UpgradeType::Common) return;
    const int freeLevels = upgradeInfo->CanFreeUpgradeCount();
    Show(btnFree, freeLevels > 0);
    // Three free levels read "level+3"; at zero the button is hidden and its old text does not
    // matter.
    if (freeLevels > 0) SetText(txtFreeCount, Brisk::Util::Format("level+{0}", {std::to_string(freeLevels)}));
}

void UpgradeView::OnUpgradeClick() {
    // The row may be showing a price from before the last coin change: ask the item now.
    if (!upgradeInfo || !upgradeInfo->CanUpgrade()) return;
    // The row is not redrawn here; the window's change handlers call Refresh on the rows in view.
    upgradeInfo->Upgrade(false);
}

void UpgradeView::OnFreeClick() {
    if (!upgradeInfo || mWaitingVideo || upgradeInfo->CanFreeUpgradeCount() <= 0) return;
    // Set before the request, so a callback that runs during the call can still clear it.
    mWaitingVideo = true;
    // Captured on its own, so the reward goes to the item that was tapped even if the row shows
    // another one by then.
    UpgradeInfo* info = upgradeInfo;
    // The row may be gone (window destroyed) when the video answers; the item never is.
    std::weak_ptr<UpgradeView*> row = mSelf;
    engine::Log::Info("ShowRewardAD upgrade_labs");
    DataMgr::Instance()->ShowRewardAD(
        "upgrade_labs", [info] { info->Upgrade(true); },
        [row] {
            // mSelf holds the one strong reference, so once the row is destroyed the lock fails
            // and nothing is written.
            if (auto self = row.lock()) (*self)->mWaitingVideo = false;
        });
}

}  // namespace Kiln
