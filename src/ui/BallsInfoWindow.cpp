/*
 * Builds a grid of level entries, fills them for the chosen mode and then asks the window manager
 * to show the window. FillList tops up the list from the template and places the entries, and
 * Views collects their BallsInfoView components in list order, which decides each one's level.
 * Closing runs the other way: ClearViews has each entry drop its click handler and model, and the
 * next OpenWin fills the same entries again.
 */
#include "ui/BallsInfoWindow.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/BallsInfoView.h"
#include "ui/TermBinding.h"
#include "ui/WindowMgr.h"

namespace Kiln {

void BallsInfoWindow::LoadFields(const engine::FieldReader& fields) {
    mItem = fields.Object("mItem");
    mCloseBtn = fields.ComponentRef<engine::Button>("mCloseBtn");
    if (engine::GameObject* list = fields.Object("mList")) mList = &list->transform();
    mItemTemplate = fields.String("mItemTemplate", mItemTemplate);
    mItemGap = fields.Float("mItemGap", mItemGap);
}

void BallsInfoWindow::InitCtrl() {
    BindTermTexts(gameObject());
    // When a first entry exists, its parent replaces any list that LoadFields found.
    if (mItem) mList = mItem->transform().parent();
}

void BallsInfoWindow::OpenWin(bool isMainGamePlay) {
    FillList();
    const std::vector<BallsInfoView*> views = Views();
    // Levels start at 1, so the view at index 0 gets level 1 and the one at index 7 gets level 8.
    // The data goes in before the window is opened.
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i]->SetData(static_cast<int>(i) + 1, isMainGamePlay);
    Brisk::WindowMgr::Instance().OpenWindow<BallsInfoWindow>();
}

// Up to eight entries whatever the list already holds; later openings reuse them.
void BallsInfoWindow::FillList() {
    if (!mList) return;
    const engine::Template* item =
        mItemTemplate.empty() ? nullptr : engine::Resources::LoadTemplate(mItemTemplate);
    // The loop ends because each new entry becomes a child of mList and raises the count. With 1
    // entry present it makes 7 more; without a template it makes none.
    while (item && mList->children().size() < static_cast<std::size_t>(kLevelCount)) {
        engine::GameObject* entry = engine::Instantiate(item, mList);
        // A failed copy adds no child, so going on would repeat forever.
        if (!entry) break;
        BindTermTexts(*entry);
        if (!mItem) mItem = entry;
    }
    const std::vector<engine::Transform*>& entries = mList->children();
    for (std::size_t i = 0; i < entries.size() && i < static_cast<std::size_t>(kLevelCount); ++i)
        PlaceEntry(entries[i]->gameObject(), static_cast<int>(i));
}

// Rows of kColumns, centred on the list, the first level top left.
void BallsInfoWindow::PlaceEntry(engine::GameObject& entry, int index) const {
    auto* rect = static_cast<engine::RectTransform*>(entry.transform().uiRect);
    if (!rect) return;
    const engine::Vec2 size = rect->sizeDelta() + engine::Vec2(mItemGap);
    // Division rounded up: (8 + 4 - 1) / 4 = 2 rows.
    constexpr int rows = (kLevelCount + kColumns - 1) / kColumns;
    const int column = index % kColumns, row = index / kColumns;
    // Centre of the top left cell: with 4 columns and 2 rows it is (-1.5 * size.x, 0.5 * size.y).
    // Index 5 is column 1, row 1, and so lands at (-0.5 * size.x, -0.5 * size.y).
    const engine::Vec2 first(-0.5f * size.x * (kColumns - 1), 0.5f * size.y * (rows - 1));
    rect->SetAnchoredPosition(
        first + engine::Vec2(size.x * static_cast<float>(column), -size.y * static_cast<float>(row)));
}

std::vector<BallsInfoView*> BallsInfoWindow::Views() const {
    std::vector<BallsInfoView*> views;
    if (!mList) return views;
    for (engine::Transform* entry : mList->children()) {
        if (views.size() == static_cast<std::size_t>(kLevelCount)) break;
        // A child without the component is skipped and takes up no level; the next view moves up
        // into its place.
        if (auto* view = entry->gameObject().GetComponent<BallsInfoView>()) views.push_back(view);
    }
    return views;
}

void BallsInfoWindow::InitMsg() {
    BaseWindow::InitMsg();
    mHooks.OnClick(mCloseBtn, [this] { OnCloseBtn(); });
}

// Every way out (the close button, a tap outside, a group close) comes through here: the ad
// buttons are unwired and the models go back to the pool, so a new opening wires each once.
void BallsInfoWindow::ClearMsg() {
    mHooks.Clear();
    ClearViews();
}

// The close button calls this before the manager closes the window, and ClearMsg calls it on
// closing. ClearData recycles nothing when the model holder is empty.
void BallsInfoWindow::ClearViews() {
    for (BallsInfoView* view : Views())
        view->ClearData();
}

void BallsInfoWindow::OnCloseBtn() {
    ClearViews();
    Brisk::WindowMgr::Instance().CloseWindow<BallsInfoWindow>();
}

}  // namespace Kiln
