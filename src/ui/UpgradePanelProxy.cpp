/*
 * Joins one tab's recycled scroll list to the upgrades of its type. The constructor finds the
 * scroll components and installs the cell callback; SetData then loads the items and sets the
 * total, and FillCell puts the item at a cell's index on that cell. Views are added to cells on
 * first use and kept in viewList, which RefreshList walks.
 */
#include "ui/UpgradePanelProxy.h"

#include "economy/FactoryMgr.h"
#include "economy/UpgradeMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/CustomScrollRectIndex.h"
#include "framework/ui/ScrollRectEx.h"
#include "ui/UpgradeView.h"
#include "ui/UpgradeWindow.h"

namespace Kiln {

namespace {
constexpr float kHiddenTitleAlpha = 0.45f;
}  // namespace

UpgradePanelProxy::UpgradePanelProxy(engine::GameObject& tab, engine::Button* title, UpgradeType type)
    : ItemGO(&tab), Trans(&tab.transform()), upgradeType(type), btnTitle(title) {
    engine::Transform* panel = tab.transform().Find("panel");
    if (!panel) return;
    circularScroll = panel->gameObject().GetComponent<Brisk::ScrollRectEx>();
    SR = panel->gameObject().GetComponent<engine::ScrollRect>();
    if (!circularScroll) return;
    viewTemplate = circularScroll->CellTemplate;
    // The callback holds a plain pointer to this proxy, so the proxy has to stay at one address
    // while the list can ask for cells.
    circularScroll->ItemSetter = [this](Brisk::CustomScrollRectIndex& cell) { FillCell(cell); };
}

void UpgradePanelProxy::SetData() {
    // FillCell reads infoList, so the new list is in place before the total changes.
    infoList = UpgradeMgr::Instance()->GetTypeList(upgradeType, FactoryMgr::Instance().CurFacID());
    if (circularScroll) circularScroll->SetTotal(static_cast<int>(infoList.size()));
    // Without this, a second SetData with no ClearData between would connect the title twice.
    mTitleHook.Clear();
    mTitleHook.OnClick(btnTitle, [this] {
        if (UpgradeWindow* window = UpgradeWindow::Instance()) window->ChangeUpgradeType(upgradeType);
    });
}

void UpgradePanelProxy::ClearData() {
    mTitleHook.Clear();
}

void UpgradePanelProxy::Show(UpgradeType shownType) {
    const bool shown = shownType == upgradeType;
    if (ItemGO && ItemGO->activeSelf() != shown) ItemGO->SetActive(shown);
    // The other tab's title fades back, so the player sees which list is open.
    if (auto* title = btnTitle ? btnTitle->gameObject().GetComponent<engine::Image>() : nullptr)
        title->color.a = shown ? 1.f : kHiddenTitleAlpha;
}

void UpgradePanelProxy::RefreshList() {
    for (UpgradeView* view : viewList)
        if (view->gameObject().activeInHierarchy()) view->Refresh();
}

void UpgradePanelProxy::FillCell(Brisk::CustomScrollRectIndex& cell) {
    // Cells count from 0, as the list does: no off-by-one between the list and the items.
    const int index = cell.Index();
    // With 3 items, indices 0 to 2 pass; an index outside the list leaves the cell untouched.
    if (index < 0 || index >= static_cast<int>(infoList.size())) return;
    auto* view = cell.gameObject().GetComponent<UpgradeView>();
    // A recycled cell already carries its view, so a view enters viewList once.
    if (!view) {
        view = cell.gameObject().AddComponent<UpgradeView>();
        viewList.push_back(view);
    }
    view->SetData(cell.gameObject(), infoList[index]);
}

}  // namespace Kiln
