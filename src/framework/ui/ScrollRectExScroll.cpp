/*
 * Scrolls a cell list to a chosen cell and shares drags with an enclosing scroller. The public
 * scroll methods lead to StartScroll, which runs ScrollRoutine; that takes one goal from
 * TargetOffset and eases the content there frame by frame. Offsets are measured along the list's
 * own axis and grow towards its end. mScrollID tells a running routine whether it is still
 * current, and while `scrolling` is set _ScrollToItem refuses further requests.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/CustomScrollRectIndex.h"
#include "framework/ui/ScrollRectEx.h"

namespace Brisk {

namespace {
constexpr float kSnapDistance = 0.5f;
}  // namespace

float ScrollRectEx::ScrollOffset() const {
    if (!mContent) return 0.f;
    const engine::Vec2 p = mContent->anchoredPosition();
    return mHorizontal ? -p.x : p.y;
}

void ScrollRectEx::SetScrollOffset(float offset) {
    // Needs mContent, which StartScroll checks before it starts the routine.
    engine::Vec2 p = mContent->anchoredPosition();
    (mHorizontal ? p.x : p.y) = mHorizontal ? -offset : offset;
    mContent->SetAnchoredPosition(p);
}

float ScrollRectEx::ViewLength() const {
    const engine::RectTransform* view =
        Scroller && Scroller->viewport ? Scroller->viewport : &rectTransform();
    return view->rect().size()[Axis()];
}

float ScrollRectEx::ContentLength() const {
    return mContent ? mContent->rect().size()[Axis()] : 0.f;
}

// Runs in the same direction as ScrollOffset, so the two can be compared. The callers take it as
// the middle of the cell and go half a cell either way to reach an edge.
float ScrollRectEx::Along(int index) const {
    const engine::Vec2 p = GetPosition(index);
    return mHorizontal ? p.x : -p.y;
}

// The content offset that puts the point `percent` of the way through the cell at `percent` of
// the view: 0 shows the cell at the leading edge, 1 at the trailing edge.
float ScrollRectEx::TargetOffset(int index, float percent, bool isPadding) const {
    // For a cell of 100 centred at 450 in a view of 300, percent 1 gives 500 - 300 = 200 and
    // percent 0 gives 400.
    const float point = Along(index) + mCellSize[Axis()] * (percent - 0.5f);
    const float lead = !isPadding    ? 0.f
                       : mHorizontal ? Padding.left + ExtraPadding.left
                                     : Padding.top + ExtraPadding.top;
    const float view = ViewLength();
    const float offset = point - lead - percent * (view - lead);
    // Content shorter than the view would make the upper limit negative, so the limit is raised to
    // 0 and the list stays at its start.
    return std::clamp(offset, 0.f, std::max(0.f, ContentLength() - view));
}

engine::Routine ScrollRectEx::ScrollRoutine(int index, float percent, CellAction callback, bool skipAction,
                                            bool isPadding) {
    const int id = ++mScrollID;
    const float target = TargetOffset(index, percent, isPadding);
    // The jump does without easing and returns without running the callback.
    if (skipAction) {
        if (Scroller) Scroller->StopMovement();
        SetScrollOffset(target);
        scrolling = false;
        OnValueChanged();
        co_return;
    }
    for (;;) {
        co_await engine::NextFrame{};
        if (mScrollID != id) break;  // a newer scroll or the player took over
        const float current = ScrollOffset();
        // Unscaled time keeps the scroll going while game time is slowed or stopped. A frame of
        // 0.02 s covers 0.2 of the remaining distance; one of 0.1 s would cover all of it and is
        // held to half.
        const float factor = std::clamp(std::min(engine::Time::UnscaledDeltaTime() * 10.f, 0.5f), 0.f, 1.f);
        const float next = current + (target - current) * factor;
        // Each step covers a part of what is left, so easing alone would trail on; close to the
        // target it snaps. The flag is cleared before the callback, which may therefore ask for
        // another scroll.
        if (std::abs(target - next) >= kSnapDistance) {
            SetScrollOffset(next);
            continue;
        }
        SetScrollOffset(target);
        scrolling = false;
        if (callback) callback(GetItem(index));
        co_return;
    }
    scrolling = false;
}

void ScrollRectEx::StartScroll(int index, float percent, CellAction callback, bool skipAction) {
    if (!mContent || index < 0 || index >= mTotal) {
        // _ScrollToItem raises the flag before it calls StartScroll, so a rejected index must
        // lower it or later requests would be refused.
        scrolling = false;
        return;
    }
    if (Scroller) Scroller->StopMovement();
    StartRoutine(ScrollRoutine(index, percent, std::move(callback), skipAction, false), "Scroll");
}

void ScrollRectEx::ScrollToBegin() {
    StartScroll(0, 0.f, {}, false);
}

// An empty list has no last item to go to.
void ScrollRectEx::ScrollToEnd() {
    if (mTotal > 0) StartScroll(mTotal - 1, 1.f, {}, false);
}

void ScrollRectEx::ScrollIndexToBegin(int index, CellAction callback, bool skipAction) {
    StartScroll(index, 0.f, std::move(callback), skipAction);
}
void ScrollRectEx::ScrollIndexToCenter(int index, CellAction callback, bool skipAction) {
    StartScroll(index, 0.5f, std::move(callback), skipAction);
}
void ScrollRectEx::ScrollIndexToEnd(int index, CellAction callback, bool skipAction) {
    StartScroll(index, 1.f, std::move(callback), skipAction);
}

void ScrollRectEx::ScrollToItem(int index, CellAction callback, bool skipAction) {
    if (Cell* cell = GetItem(index))
        _ScrollToItem(cell, std::move(callback), skipAction);
    else if (index == 0)
        StartScroll(0, 0.f, std::move(callback), skipAction);
}

// Returns true also when the cell is already in full view; nothing moves then and the callback is
// not run.
bool ScrollRectEx::_ScrollToItem(Cell* cell, CellAction callback, bool skipAction) {
    if (!cell || scrolling) return false;
    scrolling = true;
    const int index = cell->Index();
    // With cells of 100, a view of 300 and offset 200, a cell centred at 550 ends at 600, past
    // 500. The list then goes on to the cell after it, so that the next one shows too.
    const float half = mCellSize[Axis()] / 2;
    const float offset = ScrollOffset();
    if (Along(index) - half < offset)
        StartScroll(index, 0.f, std::move(callback), skipAction);
    else if (Along(index) + half > offset + ViewLength())
        StartScroll(index >= mTotal - 1 ? index : index + 1, 1.f, std::move(callback), skipAction);
    else
        scrolling = false;
    return true;
}

void ScrollRectEx::ClickItem(Cell* cell) {
    _ScrollToItem(cell, {}, false);
}

engine::EventMask ScrollRectEx::HandledEvents() const {
    return engine::kDragEvents | engine::MaskOf(engine::PointerEventType::Scroll);
}

void ScrollRectEx::OnBeginDrag(const engine::PointerEvent& e) {
    mScrollID = 0;
    Dragging = true;
    if (!ParentScroller) return;
    const engine::Vec2 d = e.position - e.pressPosition;
    // On a horizontal list a drag of (3, 10) goes to the parent and (10, 3) stays here. Equal
    // parts count as vertical.
    isToParent = (std::abs(d.x) > std::abs(d.y)) != mHorizontal;
    if (!isToParent) return;
    ParentScroller->OnInitializePotentialDrag(e);
    ParentScroller->OnBeginDrag(e);
    Dragging = false;
    // Keeps this list still while the parent is dragged; OnEndDrag enables it again.
    if (Scroller) Scroller->SetEnabled(false);
}

void ScrollRectEx::OnDrag(const engine::PointerEvent& e) {
    if (isToParent)
        ParentScroller->OnDrag(e);
    else
        Dragging = true;
}

void ScrollRectEx::OnEndDrag(const engine::PointerEvent& e) {
    Dragging = false;
    if (!isToParent) return;
    ParentScroller->OnEndDrag(e);
    if (Scroller) Scroller->SetEnabled(true);
    isToParent = false;
}

void ScrollRectEx::OnScroll(const engine::PointerEvent& e) {
    // The wheel also ends a running scroll, as 0 is not an id that ScrollRoutine hands out.
    mScrollID = 0;
    if (isToParent) ParentScroller->OnScroll(e);
}

}  // namespace Brisk
