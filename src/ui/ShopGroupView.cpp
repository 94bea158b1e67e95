/*
 * Fills a centred row of shop items from the manager's list for one item type and reuses the item
 * objects between refreshes. A subclass's RefreshList picks the view class and the type;
 * RefreshWith then creates missing views through NewItem, hands over the data, clears surplus
 * views and lets PlaceRow set the positions.
 */
#include "ui/ShopGroupView.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/util/UtilScene.h"
#include "meta/ShopMgr.h"
#include "ui/WindowMgr.h"

namespace Kiln {

ShopGroupView::ShopGroupView(engine::GameObject* group) : ItemGO(group) {
    txtTitle = Brisk::UtilScene::GetChildControl<engine::Text>(group->transform(), "title/Text");
    engine::Transform* plane = group->transform().Find("plane");
    // Without a "plane" child the items hang directly from the group object.
    mPlane = plane ? &plane->gameObject() : group;
    itemTemplate =
        engine::Resources::LoadTemplate(Brisk::WindowMgr::Instance().mUIPath + "/" + kItemTemplate);
}

template <class View>
void ShopGroupView::RefreshWith(ItemType type) {
    // Stands in when there is no ShopMgr, so the existing views are cleared as for an empty list.
    static const std::vector<ShopItemInfo> kNone;
    const std::vector<ShopItemInfo>& items =
        ShopMgr::HasInstance() ? ShopMgr::Instance()->GetTypeList(type) : kNone;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Views are added one at a time, so i can reach viewList.size() but never pass it. A
        // failed copy ends the loop before viewList[i] would be read out of range.
        if (i == viewList.size()) {
            engine::GameObject* item = NewItem(i);
            if (!item) break;
            viewList.push_back(std::make_unique<View>(item));
        }
        viewList[i]->SetData(&items[i]);
    }
    for (std::size_t i = items.size(); i < viewList.size(); ++i)
        viewList[i]->Clear();
    PlaceRow(items.size());
}

engine::GameObject* ShopGroupView::NewItem(std::size_t index) {
    engine::GameObject* item =
        itemTemplate ? engine::Instantiate(itemTemplate, &mPlane->transform()) : nullptr;
    if (item) item->name = "item" + std::to_string(index + 1);
    return item;
}

void ShopGroupView::PlaceRow(std::size_t count) {
    // Three items start at -190 and stand at -190, 0 and 190; two stand at -95 and 95.
    const float first = -kItemSpacing * (static_cast<float>(count) - 1.f) / 2.f;
    for (std::size_t i = 0; i < viewList.size() && i < count; ++i)
        if (auto* rect = viewList[i]->ItemGO->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({first + kItemSpacing * static_cast<float>(i), 0.f});
}

void TimeWarpGroup::RefreshList() {
    RefreshWith<TimeWarpView>(ItemType::TimeWarp);
}

void BoostGroup::RefreshList() {
    RefreshWith<BoostView>(ItemType::Boost);
}

}  // namespace Kiln
