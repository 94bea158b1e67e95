/*
 * Fills the news window from the tip's row: the base handles showing, swapping and recycling, and
 * this code adds the typed pointer, two texts and the picture.
 */
#include "ui/TipNewsWindow.h"

#include "data/refs/RefTipNew.h"
#include "engine/core/Log.h"
#include "meta/TipNews.h"

namespace Kiln {

bool TipNewsWindow::OpenWindow(TipInfo* tip) {
    return OpenTyped(tip, tipNewsInfo, "tipGiftInfo cant be null");
}

void TipNewsWindow::InitCtrl() {
    TipInfoWindow::InitCtrl();
    txtNewsTitle = Control<engine::Text>("Root/BG/txtTitle");
    txtNewsDesc = Control<engine::Text>("Root/BG/txtDesc");
}

void TipNewsWindow::OnPreClose() {
    TipInfoWindow::OnPreClose();
    // Cleared after the base call, which has recycled the same object.
    tipNewsInfo = nullptr;
}

void TipNewsWindow::Refresh() {
    if (!tipNewsInfo || !tipNewsInfo->refTipNews) return;
    SetText(txtNewsTitle, tipNewsInfo->refTipNews->Title);
    SetText(txtNewsDesc, tipNewsInfo->refTipNews->Desc);
    if (imgIcon) imgIcon->sprite = tipNewsInfo->TipSprite();
}

}  // namespace Kiln
