#pragma once

#include <vector>

#include "data/RefEnums.h"
#include "ui/UiHooks.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
class Transform;
struct Template;
}  // namespace engine
namespace Brisk {
class ScrollRectEx;
class CustomScrollRectIndex;
}  // namespace Brisk

namespace Kiln {

class UpgradeInfo;
class UpgradeView;

/// One tab of the research window (common or epic items): its title button and its list, whose
/// rows are UpgradeViews on recycled cells. A plain object owned by the window.
class UpgradePanelProxy {
public:
    engine::GameObject* ItemGO = nullptr;
    engine::Transform* Trans = nullptr;
    const engine::Template* viewTemplate = nullptr;
    UpgradeType upgradeType = UpgradeType::Common;
    engine::Button* btnTitle = nullptr;
    Brisk::ScrollRectEx* circularScroll = nullptr;
    engine::ScrollRect* SR = nullptr;
    std::vector<UpgradeView*> viewList;
    std::vector<UpgradeInfo*> infoList;

    /// The tab `tab` ("panel" holds the list) and its title button; the list's cells are filled
    /// by this tab from now on.
    UpgradePanelProxy(engine::GameObject& tab, engine::Button* title, UpgradeType type);

    /// The items of the current factory; the title button switches to this tab.
    void SetData();
    /// Detaches the title button.
    void ClearData();
    /// Shown exactly when `shownType` is this tab's type.
    void Show(UpgradeType shownType);
    /// Refills the rows in view.
    void RefreshList();

private:
    void FillCell(Brisk::CustomScrollRectIndex& cell);

    UiHooks mTitleHook;
};

}  // namespace Kiln
