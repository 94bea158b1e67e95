/*
 * Keeps a window of live cells over mTotal items. The scroll offset gives a first line,
 * VisibleRange turns that into item indices, cells outside go to mUnUsedQueue, and CreateItem
 * takes from there before it instantiates. The position and range arithmetic rests on the cell
 * size and cells per line from ResetCount, which Setup and Update call. mItemList is in no index
 * order, so cells are found by their own index; their contents come from ItemSetter and
 * SelectSetter.
 */
#include "framework/ui/ScrollRectEx.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/CustomScrollRectIndex.h"

namespace Brisk {

namespace {
// The cell size is the template root's authored rectangle size.
engine::Vec2 TemplateCellSize(const engine::Template* cell) {
    // A zero size is the "no size" answer, which ResetCount turns into an empty window.
    if (!cell) return engine::Vec2(0.f);
    for (const engine::TemplateComponent& c : cell->root.components) {
        const Json::Value& size = c.fields["sizeDelta"];
        if (c.type == "RectTransform" && size.isArray() && size.size() >= 2)
            return {size[0].asFloat(), size[1].asFloat()};
    }
    return engine::Vec2(0.f);
}
}  // namespace

void ScrollRectEx::LoadFields(const engine::FieldReader& fields) {
    ParentScroller = fields.ComponentRef<engine::ScrollRect>("ParentScroller");
    Scroller = fields.ComponentRef<engine::ScrollRect>("Scroller");
    if (fields.Has("CellTemplate"))
        CellTemplate = engine::Resources::LoadTemplate(fields.String("CellTemplate"));
    ClickAutoSelect = fields.Bool("ClickAutoSelect", ClickAutoSelect);
    Padding = {fields.Float("PaddingLeft"), fields.Float("PaddingRight"), fields.Float("PaddingTop"),
               fields.Float("PaddingBottom")};
    const engine::Vec3 spacing = fields.Vec3("Spacing");
    Spacing = {spacing.x, spacing.y};
}

void ScrollRectEx::Awake() {
    UiBehaviour::Awake();
    Setup();
}

void ScrollRectEx::Setup() {
    if (!Scroller) Scroller = gameObject().GetComponentInChildren<engine::ScrollRect>(true);
    // Leaves mContent null when there is no scroll view, which the sizing, scrolling and cell
    // creation code checks for.
    if (!Scroller || !Scroller->content) return;
    mHorizontal = Scroller->horizontal;
    mContent = Scroller->content;
    // The top left pivot makes the content's origin its leading corner, matching GetPosition,
    // where x grows to the right and y goes negative downwards. The anchors stretch the content
    // across the list's axis, so only its length has to be set later.
    mContent->SetPivot({0.f, 1.f});
    if (mHorizontal)
        mContent->SetAnchors({0.f, 0.f}, {0.f, 1.f});
    else
        mContent->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    mContent->SetSizeDelta(engine::Vec2(0.f));
    mContent->SetAnchoredPosition(engine::Vec2(0.f));
    // With a parent list this list decides itself which drags go up.
    if (ParentScroller) Scroller->handOverToParent = false;
    ResetCount();
    // The scroll view is this object or below it and goes with it.
    if (mListeningTo == Scroller) return;
    mListeningTo = Scroller;
    Scroller->onValueChanged.Connect([this](engine::Vec2) { OnValueChanged(); });
}

void ScrollRectEx::Update() {
    const engine::Vec2 size = rectTransform().rect().size();
    // mLastSize starts at -1, so the first Update always does this full pass.
    if (size != mLastSize) {
        mLastSize = size;
        ResetCount();
        UpdateTotalSize();
        // A new width may change the cells per line: the live cells move to their new places.
        for (Cell* cell : mItemList)
            cell->SetIndex(cell->Index());
        // GetStartLineIndex never returns a negative line, so -1 makes OnValueChanged see a change
        // and refill the window.
        mStartLineIndex = -1;
        OnValueChanged();
    }
    if (Scroller && Scroller->isDragging()) mScrollID = 0;
}

void ScrollRectEx::ResetCount() {
    mCellSize = TemplateCellSize(CellTemplate);
    const engine::Vec2 own = rectTransform().rect().size();
    const int a = Axis(), b = 1 - a;
    const float step = mCellSize[a] + Spacing[a];
    if (mCellSize.x <= 0.f || mCellSize.y <= 0.f || step <= 0.f) {
        // A cell without a size would make every line start at the same place: show nothing.
        if (CellTemplate && !mReportedNoSize)
            engine::Log::Error("ScrollRectEx " + gameObject().name + ": the cell has no size");
        mReportedNoSize = CellTemplate != nullptr;
        // No lines makes VisibleRange empty, while one cell per line keeps the divisions by
        // mPerLineCellNum valid.
        mViewLineCount = 0;
        mPerLineCellNum = 1;
        return;
    }
    // The extra line covers the moment when both the first and last lines are partly in view: a
    // length of 500 with a step of 110 gives 5 + 1 = 6 lines.
    mViewLineCount = static_cast<int>(std::ceil(own[a] / step)) + 1;
    const float across = mHorizontal ? Padding.vertical() : Padding.horizontal();
    const float acrossStep = mCellSize[b] + Spacing[b];
    // The last cell of a line needs no spacing after it, so one spacing is added back. With width
    // 350, cells of 100, spacing 10 and no padding, 360 / 110 gives 3 cells.
    mPerLineCellNum = std::max(1, static_cast<int>(std::floor((own[b] - across + Spacing[b]) / acrossStep)));
    const float used = acrossStep * mPerLineCellNum - Spacing[b] + across;
    // Centres the line in what is left, in whole units: 3 cells use 320 of 350, so 15 goes on each
    // side.
    const float extra = std::trunc(std::max(0.f, (own[b] - used) * 0.5f));
    ExtraPadding = mHorizontal ? RectOffsets{0.f, 0.f, extra, extra} : RectOffsets{extra, extra, 0.f, 0.f};
}

engine::Vec2 ScrollRectEx::GetPosition(int index) const {
    const int line = index / mPerLineCellNum, slot = index % mPerLineCellNum;
    const int column = mHorizontal ? line : slot, row = mHorizontal ? slot : line;
    const float x = mCellSize.x / 2 + (mCellSize.x + Spacing.x) * column + Padding.left + ExtraPadding.left;
    const float y = mCellSize.y / 2 + (mCellSize.y + Spacing.y) * row + Padding.top + ExtraPadding.top;
    return {x, -y};
}

void ScrollRectEx::UpdateTotalSize() {
    if (!mContent) return;
    // Rounds up so a part-filled last line counts: 7 items at 3 per line make 3 lines.
    const int lines = (std::max(0, mTotal) + mPerLineCellNum - 1) / mPerLineCellNum;
    const int a = Axis();
    const float padding = mHorizontal ? Padding.horizontal() : Padding.vertical();
    const float length =
        std::max(rectTransform().rect().size()[a], mCellSize[a] * lines + Spacing[a] * (lines - 1) + padding);
    mContent->SetSizeDelta(mHorizontal ? engine::Vec2(length, 0.f) : engine::Vec2(0.f, length));
}

int ScrollRectEx::GetStartLineIndex() const {
    const int a = Axis();
    const float step = mCellSize[a] + Spacing[a];
    if (step <= 0.f) return 0;
    const float lead = mHorizontal ? Padding.left : Padding.top;
    return std::max(0, static_cast<int>(std::floor((ScrollOffset() - lead) / step)));
}

void ScrollRectEx::VisibleRange(int& first, int& end) const {
    first = std::max(0, mStartLineIndex) * mPerLineCellNum;
    end = std::min(mTotal, (std::max(0, mStartLineIndex) + mViewLineCount) * mPerLineCellNum);
}

void ScrollRectEx::OnValueChanged() {
    if (isToParent || !isActiveAndEnabled() || !mContent) return;
    const int start = GetStartLineIndex();
    // Cells change only when the first line does; smaller movements just run the actions below.
    if (start != mStartLineIndex) {
        mStartLineIndex = start;
        // Recycling comes before creation so that the cells just freed are reused for the new
        // indices.
        RecycleOutViewItem();
        int first = 0, end = 0;
        VisibleRange(first, end);
        for (int index = first; index < end; ++index)
            if (!GetItem(index)) CreateItem(index, true);
    }
    for (auto& action : OtherScrollAction)
        if (action) action();
}

void ScrollRectEx::Recycle(Cell* cell) {
    cell->gameObject().SetActive(false);
    mUnUsedQueue.push_back(cell);
}

void ScrollRectEx::RecycleOutViewItem() {
    int first = 0, end = 0;
    VisibleRange(first, end);
    std::erase_if(mItemList, [&](Cell* cell) {
        // Compares with the current mStartLineIndex, so callers update that first.
        const bool out = cell->Index() < first || cell->Index() >= end;
        if (out) Recycle(cell);
        return out;
    });
}

ScrollRectEx::Cell* ScrollRectEx::GetItem(int index) const {
    for (Cell* cell : mItemList)
        if (cell->Index() == index) return cell;
    return nullptr;
}

ScrollRectEx::Cell* ScrollRectEx::CreateItem(int index, bool autoRecycle) {
    // Callers must expect null here and when instantiation fails.
    if (!CellTemplate || !mContent) return nullptr;
    Cell* cell = nullptr;
    if (!mUnUsedQueue.empty()) {
        cell = mUnUsedQueue.back();
        mUnUsedQueue.pop_back();
        cell->gameObject().SetActive(true);
    } else {
        engine::GameObject* object = engine::Instantiate(CellTemplate, &mContent->transform());
        if (!object) return nullptr;
        cell = object->GetComponent<Cell>();
        if (!cell) cell = object->AddComponent<Cell>();
        // Wired once, when the cell is made: a reused cell keeps its one connection.
        if (auto* button = object->GetComponent<engine::Button>())
            button->onClick.Connect([this, cell] { OnCellClicked(cell); });
        auto* rect = object->GetComponent<engine::RectTransform>();
        if (!rect) rect = object->AddComponent<engine::RectTransform>();
        // Anchored to the content's top left corner with a centred pivot, because GetPosition
        // returns the cell's centre from that corner.
        rect->SetAnchors({0.f, 1.f}, {0.f, 1.f});
        rect->SetPivot(engine::Vec2(0.5f));
        rect->SetSizeDelta(mCellSize);
    }
    // Set before SetIndex, which needs the list to place the cell.
    cell->Scroller = this;
    cell->SetIndex(index);
    mItemList.push_back(cell);
    if (ItemSetter) ItemSetter(*cell);
    if (SelectSetter) SelectSetter(*cell, index == mSelectIndex);
    // False means the trimming happens here, and it can recycle the new cell itself if its index
    // is out of view; true leaves trimming to the caller.
    if (!autoRecycle) RecycleOutViewItem();
    return cell;
}

void ScrollRectEx::SetTotal(int total) {
    mTotal = std::max(0, total);
    UpdateTotalSize();
    // Stored directly, since the loop below does the filling and also rebinds cells that stay,
    // whose data may have changed.
    mStartLineIndex = GetStartLineIndex();
    RecycleOutViewItem();
    int first = 0, end = 0;
    VisibleRange(first, end);
    for (int index = first; index < end; ++index) {
        Cell* cell = GetItem(index);
        if (!cell) {
            CreateItem(index, true);
            continue;
        }
        cell->SetIndex(index);
        if (ItemSetter) ItemSetter(*cell);
        if (SelectSetter) SelectSetter(*cell, index == mSelectIndex);
    }
    // An empty list drops the selection without a callback. A selection that is missing or past
    // the end moves to item 0, which does run SelectCallback; a valid one is kept silently.
    if (mTotal <= 0)
        mSelectIndex = -1;
    else if (mSelectIndex < 0 || mSelectIndex >= mTotal)
        SelectItem(0);
}

void ScrollRectEx::Refresh() {
    for (Cell* cell : mItemList) {
        if (ItemSetter) ItemSetter(*cell);
        if (SelectSetter) SelectSetter(*cell, cell->Index() == mSelectIndex);
    }
}

void ScrollRectEx::ShiftCells(int from, int by) {
    // Only index and position change; the cell keeps its contents because it still shows the same
    // item.
    for (Cell* cell : mItemList)
        if (cell->Index() >= from) cell->SetIndex(cell->Index() + by);
}

void ScrollRectEx::AddItem(int index) {
    // An index equal to mTotal is allowed and appends.
    if (index < 0 || index > mTotal) {
        engine::Log::Error("Add Error Index: " + std::to_string(index));
        return;
    }
    ++mTotal;
    UpdateTotalSize();
    // The selection follows its item, without a callback.
    if (mSelectIndex >= index) ++mSelectIndex;
    // Makes room before the new cell exists, or two cells would share an index. With cells 0 to 5
    // live in a 6-line window, inserting at 2 turns 2 to 5 into 3 to 6; the new cell takes 2 and
    // cell 6 is recycled.
    ShiftCells(index, 1);
    CreateItem(index, false);
    OnValueChanged();
}

void ScrollRectEx::DeleteItem(int index) {
    if (index < 0 || index >= mTotal) {
        engine::Log::Error("Delete Error Index: " + std::to_string(index));
        return;
    }
    --mTotal;
    UpdateTotalSize();
    if (mSelectIndex > index)
        --mSelectIndex;
    else if (mSelectIndex == index)
        mSelectIndex = -1;
    // Taken before the removal, because the shift below frees this index. With cells 0 to 5 live,
    // deleting 2 turns 3 to 5 into 2 to 4, and a cell for 5 is created if that item still exists.
    int highest = -1;
    for (Cell* cell : mItemList)
        highest = std::max(highest, cell->Index());
    if (Cell* gone = GetItem(index)) {
        std::erase(mItemList, gone);
        Recycle(gone);
    }
    ShiftCells(index + 1, -1);
    if (highest >= 0 && highest < mTotal && !GetItem(highest)) CreateItem(highest, true);
    OnValueChanged();
}

void ScrollRectEx::SelectItem(int index) {
    // Selecting the same item again repeats the callback but leaves the cell's look alone.
    if (index == mSelectIndex) {
        if (SelectCallback) SelectCallback(index);
        return;
    }
    if (mSelectIndex >= 0) InternalSelectItem(mSelectIndex, false);
    InternalSelectItem(index, true);
}

void ScrollRectEx::InternalSelectItem(int index, bool isSelect) {
    Cell* cell = GetItem(index);
    // A cell out of view is skipped; CreateItem applies the selected look when the item comes into
    // view.
    if (cell && SelectSetter) SelectSetter(*cell, isSelect);
    if (!isSelect) {
        if (mSelectIndex == index) mSelectIndex = -1;
        return;
    }
    // Stored before the callback, so the callback can read the new selection.
    mSelectIndex = index;
    if (index < mTotal && SelectCallback) SelectCallback(index);
}

void ScrollRectEx::CannelSelect() {
    // Clears the selection without calling SelectCallback.
    if (mSelectIndex >= 0) InternalSelectItem(mSelectIndex, false);
}

// The cell comes from its own button: the engine's current selection may be empty or another.
void ScrollRectEx::OnCellClicked(Cell* cell) {
    if (ItemClick) ItemClick(*cell);
    // The index is read after ItemClick, so changes that handler makes to the list are taken into
    // account.
    if (ClickAutoSelect) SelectItem(cell->Index());
}

}  // namespace Brisk
