/*
 * Shows the text and picture of a guide's row, and on OK closes and may lead on to another window.
 * The guide's type decides the button's label and the window to open.
 */
#include "ui/TipGuideWindow.h"

#include "data/refs/RefIcon.h"
#include "data/refs/RefTipGuide.h"
#include "engine/core/Log.h"
#include "meta/TipGuide.h"

namespace Kiln {

namespace {
/// The window a guide leads to; none for the guides that only inform.
const char* GuideTarget(TipGuideType type) {
    switch (type) {
        case TipGuideType::Mission:
            return "MissionWindow";
        case TipGuideType::Spin:
            return "SpinWindow";
        case TipGuideType::Shop:
            return "ShopWindow";
        default:
            return nullptr;
    }
}

// Picks the label only; whether a tap opens a window is up to GuideTarget.
bool SaysGo(TipGuideType type) {
    return type == TipGuideType::Research || type == TipGuideType::Shop || type == TipGuideType::Spin;
}
}  // namespace

bool TipGuideWindow::OpenWindow(TipInfo* tip) {
    return OpenTyped(tip, tipGuideInfo, "tipGuideInfo cant be null");
}

void TipGuideWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtDesc = Control<engine::Text>("Root/BG/txtDesc");
}

void TipGuideWindow::OnPreClose() {
    TipInfoWindow::OnPreClose();
    tipGuideInfo = nullptr;
}

void TipGuideWindow::Refresh() {
    if (!tipGuideInfo || !tipGuideInfo->refTipGuide) return;
    const RefTipGuide& row = *tipGuideInfo->refTipGuide;
    SetText(txtDesc, row.Desc);
    if (imgIcon) imgIcon->sprite = ResourcePicture(row.TitleIcon());
    SetText(txtBtn, SaysGo(row.TipGuideType) ? "GO" : "OK");
}

void TipGuideWindow::OnOKClick() {
    // The target is read first because closing recycles the tip and clears tipGuideInfo. The name
    // is a string literal, so it stays valid afterwards; a null one means the tap just closes.
    const char* target = tipGuideInfo ? GuideTarget(tipGuideInfo->GuideType()) : nullptr;
    CloseWindow();
    if (target) Brisk::WindowMgr::Instance().OpenWindow(target);
}

}  // namespace Kiln
