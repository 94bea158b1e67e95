/*
 * Ties a cell's position to its item index through the list that owns it.
 */
#include "framework/ui/CustomScrollRectIndex.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ScrollRectEx.h"

namespace Brisk {

void CustomScrollRectIndex::SetIndex(int index) {
    mIndex = index;
    // Without a list only the index is stored.
    if (!Scroller) return;
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(Scroller->GetPosition(index));
}

void CustomScrollRectIndex::ScrollToSelf(std::function<void(CustomScrollRectIndex*)> afterAction) {
    // During a running scroll the request and its callback are dropped.
    if (Scroller && !Scroller->scrolling) Scroller->ScrollToItem(mIndex, std::move(afterAction), false);
}

}  // namespace Brisk
