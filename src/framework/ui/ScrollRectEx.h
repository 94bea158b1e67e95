#pragma once

#include <functional>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/math/Math.h"
#include "engine/routine/Routine.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
class RectTransform;
class ScrollRect;
struct Template;
}  // namespace engine

namespace Brisk {

class CustomScrollRectIndex;

/// Offsets from the edges of a rectangle, canvas units.
struct RectOffsets {
    float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

/// A recycling list on top of a scroll view: only the cells in view exist and are reused while
/// the list scrolls, so a list of 10,000 lines costs what a screenful costs. Cells may form a grid
/// of several per line; the list selects, inserts and removes items, scrolls to an item (animated
/// or at once) and, with a ParentScroller, hands drags across its axis to it. Put it on the scroll
/// view's object, before the ScrollRect, so it sees drags first.
class ScrollRectEx : public engine::UiBehaviour {
public:
    using Cell = CustomScrollRectIndex;
    using CellAction = std::function<void(Cell*)>;

    engine::ScrollRect* ParentScroller = nullptr;
    bool isToParent = false;
    /// The scroll view it drives; the first among its children when not set.
    engine::ScrollRect* Scroller = nullptr;
    /// The cell template; its root rectangle's size is the cell size.
    const engine::Template* CellTemplate = nullptr;
    bool ClickAutoSelect = false;
    RectOffsets Padding;
    engine::Vec2 Spacing{0.f};
    int mTotal = 0;
    engine::RectTransform* mContent = nullptr;
    int mViewLineCount = 1;
    int mPerLineCellNum = 1;
    RectOffsets ExtraPadding;
    bool mHorizontal = false;
    int mStartLineIndex = -1;
    int mSelectIndex = -1;
    std::vector<Cell*> mItemList;
    std::vector<Cell*> mUnUsedQueue;
    std::function<void(Cell&)> ItemSetter;
    std::function<void(Cell&, bool)> SelectSetter;
    std::function<void(int)> SelectCallback;
    std::function<void(Cell&)> ItemClick;
    std::vector<std::function<void()>> OtherScrollAction;
    bool Dragging = false;
    int mScrollID = 0;
    bool scrolling = false;

    int StartLineIndex() const { return mStartLineIndex; }
    engine::Vec2 CellSize() const { return mCellSize; }
    int SelectIndex() const { return mSelectIndex; }
    int Total() const { return mTotal; }

    void SetTotal(int total);
    void Refresh();
    Cell* GetItem(int index) const;
    void AddItem(int index);
    void DeleteItem(int index);
    void SelectItem(int index);
    void CannelSelect();
    void ScrollToBegin();
    void ScrollToEnd();
    void ScrollIndexToBegin(int index, CellAction callback = {}, bool skipAction = false);
    void ScrollIndexToCenter(int index, CellAction callback = {}, bool skipAction = false);
    void ScrollIndexToEnd(int index, CellAction callback = {}, bool skipAction = false);
    void ScrollToItem(int index, CellAction callback = {}, bool skipAction = false);
    void ClickItem(Cell* cell);

    /// Centre of the cell of `index` in the content, canvas units.
    engine::Vec2 GetPosition(int index) const;
    /// Lines of cells that exist at once (in view plus one).
    void ResetCount();
    void UpdateTotalSize();
    int GetStartLineIndex() const;
    void RecycleOutViewItem();
    Cell* CreateItem(int index, bool autoRecycle);
    void InternalSelectItem(int index, bool isSelect);
    engine::Routine ScrollRoutine(int index, float percent, CellAction callback, bool skipAction,
                                  bool isPadding);
    bool _ScrollToItem(Cell* cell, CellAction callback, bool skipAction);
    void OnValueChanged();

    /// Finds the scroll view, shapes its content and counts the lines (done when the component
    /// is created; again after a list built in code got its scroll view or cell template).
    void Setup();
    void Awake() override;
    void Update() override;
    void LoadFields(const engine::FieldReader& fields) override;
    engine::EventMask HandledEvents() const override;
    void OnBeginDrag(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnEndDrag(const engine::PointerEvent& e) override;
    void OnScroll(const engine::PointerEvent& e) override;

private:
    int Axis() const { return mHorizontal ? 0 : 1; }
    /// Distance from the content's leading edge to the view's, along the list.
    float ScrollOffset() const;
    void SetScrollOffset(float offset);
    float ViewLength() const;
    float ContentLength() const;
    /// Along the list: from the content's leading edge to the centre of `index`'s cell.
    float Along(int index) const;
    float TargetOffset(int index, float percent, bool isPadding) const;
    void VisibleRange(int& first, int& end) const;
    void Recycle(Cell* cell);
    void StartScroll(int index, float percent, CellAction callback, bool skipAction);
    void OnCellClicked(Cell* cell);
    void ShiftCells(int from, int by);

    engine::Vec2 mCellSize{0.f};
    engine::Vec2 mLastSize{-1.f};
    bool mReportedNoSize = false;
    engine::ScrollRect* mListeningTo = nullptr;
};

}  // namespace Brisk
