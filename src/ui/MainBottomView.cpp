/*
 * Binds the bottom panel's controls and lays out its row of upgrade buttons by position.
 */
#include "ui/MainBottomView.h"

#include "engine/assets/FieldReader.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/CommonBtn.h"
#include "ui/TzButton.h"

namespace Kiln {

void MainBottomView::LoadFields(const engine::FieldReader& fields) {
    btnNext = fields.ComponentRef<Brisk::TzButton>("btnNext");
    btnPre = fields.ComponentRef<Brisk::TzButton>("btnPre");
    // The reader hands back an object here, so its transform is taken; a missing object leaves the
    // pointer null.
    if (engine::GameObject* go = fields.Object("NextRedPoint")) NextRedPoint = &go->transform();
    mBtnUnlock = fields.ComponentRef<engine::Button>("mBtnUnlock");
    mTxtUnlockCost = fields.ComponentRef<engine::Text>("mTxtUnlockCost");
    cBtnPin = fields.ComponentRef<CommonBtn>("cBtnPin");
    cBtnLayout = fields.ComponentRef<CommonBtn>("cBtnLayout");
    cBtnRunner = fields.ComponentRef<CommonBtn>("cBtnRunner");
    cBtnMerge = fields.ComponentRef<CommonBtn>("cBtnMerge");
    btnBallsInfo = fields.ComponentRef<engine::Button>("btnBallsInfo");
    // The current value serves as the fallback, so a layout without this field keeps the default
    // of 172.
    mRowSpacing = fields.Float("mRowSpacing", mRowSpacing);
}

// Reads the active flags as they are now, so call it after buttons are shown or hidden.
void MainBottomView::CentreUpgradeRow() {
    engine::RectTransform* shown[4];
    int count = 0;
    for (CommonBtn* button : {cBtnPin, cBtnLayout, cBtnRunner, cBtnMerge}) {
        if (!button || !button->gameObject().activeSelf()) continue;
        if (auto* rect = button->gameObject().GetComponent<engine::RectTransform>()) shown[count++] = rect;
    }
    for (int i = 0; i < count; ++i) {
        engine::Vec2 p = shown[i]->anchoredPosition();
        // Offsets are symmetric about 0: four buttons at spacing 172 land on -258, -86, 86 and
        // 258, three on -172, 0 and 172, and a single one on 0.
        p.x = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * mRowSpacing;
        shown[i]->SetAnchoredPosition(p);
    }
}

}  // namespace Kiln
