#include "ui/MaskItemView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Brisk {

void MaskItemView::SetData(engine::Transform& winTR) {
    mItemGO->layer = winTR.gameObject().layer;
    mItemGO->name = "Mask";
    mItemGO->transform().SetParent(winTR.parent(), false);
    // The mask takes the window's place and the window moves one up: drawn just behind it. Last
    // first, so a mask that was already an earlier sibling does not shift the window's index.
    mItemGO->transform().SetAsLastSibling();
    const int index = winTR.GetSiblingIndex();
    mItemGO->transform().SetSiblingIndex(index);
    winTR.SetSiblingIndex(index + 1);
    State = UIMaskState::Use;
    mItemGO->SetActive(true);
}

void MaskItemView::ClearData() {
    State = UIMaskState::None;
    mItemGO->SetActive(false);
}

}  // namespace Brisk
