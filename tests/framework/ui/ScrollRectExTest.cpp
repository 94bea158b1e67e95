/*
 * Builds a real list, viewport and content hierarchy inside an engine and checks which cells
 * ScrollRectEx keeps alive, where it puts them and what it reports. Build has to come first in a
 * test body, since scroll is null until then. SetTotal then fills the list, and the tests read the
 * outcome back through LiveIndices, CellPlace and Offset. Animated scrolls move on only while
 * Frames runs the engine. Cell places are in canvas units, with y falling towards later items
 * while the content offset rises.
 */
#include "framework/ui/ScrollRectEx.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiSystem.h"
#include "framework/ui/CustomScrollRectIndex.h"

namespace {

using Brisk::CustomScrollRectIndex;
using Brisk::ScrollRectEx;

// The sizes go in through std::to_string, so 100 is written as 100.000000. The Button is needed by
// the test that presses a cell.
std::string CellJson(float w, float h) {
    return R"({"name": "Cell", "components": [
        {"type": "RectTransform", "sizeDelta": [)" +
           std::to_string(w) + ", " + std::to_string(h) + R"(, 0]},
        {"type": "Image"}, {"type": "Button"}]})";
}

/// A vertical list of `viewW` x `viewH` canvas units over cells of the given size.
class ScrollRectExTest : public ::testing::Test {
protected:
    // Setup comes last, once the template, the callbacks and the ScrollRect's content and viewport
    // are in place. Inertia is off so that the content does not coast on after a drag.
    void Build(float viewW, float viewH, float cellW, float cellH) {
        engine::RegisterUiComponentTypes();
        std::string error;
        mCell = engine::ParseTemplate(CellJson(cellW, cellH), "Cell", error);
        ASSERT_TRUE(mCell) << error;
        engine::RectTransform* list = engine::RectTransform::Create("List");
        list->SetSizeDelta({viewW, viewH});
        engine::RectTransform* viewport = engine::RectTransform::Create("Viewport", &list->transform());
        viewport->Stretch();
        engine::RectTransform* content = engine::RectTransform::Create("Content", &viewport->transform());
        scroll = list->gameObject().AddComponent<ScrollRectEx>();
        auto* view = list->gameObject().AddComponent<engine::ScrollRect>();
        view->content = content;
        view->viewport = viewport;
        view->inertia = false;
        // The list receives a pointer into mCell, so the parsed template is a fixture member that
        // outlives this call.
        scroll->CellTemplate = &*mCell;
        scroll->ItemSetter = [this](CustomScrollRectIndex& cell) { filled.push_back(cell.Index()); };
        scroll->SelectCallback = [this](int index) { selected.push_back(index); };
        scroll->Setup();
    }
    void Frames(int n) { mEngine.RunFrames(n, 1.f / 60.f); }
    // Sorted, so that the checks do not depend on the order in which mItemList holds its cells.
    std::vector<int> LiveIndices() const {
        std::vector<int> out;
        for (CustomScrollRectIndex* cell : scroll->mItemList)
            out.push_back(cell->Index());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Half-open: Range(40, 46) gives 40 to 45, and an end at or below first gives an empty list.
    static std::vector<int> Range(int first, int end) {
        std::vector<int> out;
        for (int i = first; i < end; ++i)
            out.push_back(i);
        return out;
    }
    float Offset() const { return scroll->mContent->anchoredPosition().y; }
    // The index must belong to a live cell, because the result of GetItem is dereferenced
    // unchecked.
    engine::Vec2 CellPlace(int index) const {
        return scroll->GetItem(index)->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition();
    }

    // Declared first, so the engine exists before the other members and is destroyed after them.
    engine::Engine mEngine;
    engine::LogCapture log;
    std::optional<engine::Template> mCell;
    ScrollRectEx* scroll = nullptr;
    std::vector<int> filled;
    // Selection reports in the order they came, so a missing or repeated callback shows up.
    std::vector<int> selected;
};

// 500 / 100 gives five full lines, and one more covers the line that comes into view while
// scrolling. Cell 2 has its centre at y = -(2 * 100 + 50) = -250.
TEST_F(ScrollRectExTest, AViewFiveCellsHighKeepsSixLines) {
    Build(100, 500, 100, 100);
    EXPECT_EQ(scroll->mViewLineCount, 6);
    scroll->SetTotal(100);
    EXPECT_EQ(LiveIndices(), Range(0, 6));
    EXPECT_EQ(CellPlace(2), engine::Vec2(50, -250));
    EXPECT_FLOAT_EQ(scroll->mContent->rect().height(), 10000.f);
}

TEST_F(ScrollRectExTest, AGridCentresItsColumnsAndCountsPartLines) {
    Build(350, 200, 100, 100);
    EXPECT_EQ(scroll->mPerLineCellNum, 3);
    EXPECT_EQ(scroll->ExtraPadding.left, 25.f);
    scroll->SetTotal(7);  // three lines, the last one holding a single item
    EXPECT_FLOAT_EQ(scroll->mContent->rect().height(), 300.f);
    // 19 items in threes need seven lines, the last with one item. The view keeps 200 / 100 + 1 =
    // 3 lines alive, hence nine cells.
    scroll->SetTotal(19);
    EXPECT_FLOAT_EQ(scroll->mContent->rect().height(), 700.f);
    EXPECT_EQ(LiveIndices(), Range(0, 9));
    EXPECT_EQ(CellPlace(4), engine::Vec2(175, -150));
}

// The first SetTotal selects item 0 by itself. Shrinking to 5 puts the selection, now at 8, back
// to 0, and an empty list gives -1. That last change is not reported, so the callback list ends at
// the second 0.
TEST_F(ScrollRectExTest, SetTotalKeepsTheSelectionInRange) {
    Build(100, 500, 100, 100);
    scroll->SetTotal(10);
    EXPECT_EQ(scroll->SelectIndex(), 0);
    scroll->SelectItem(8);
    scroll->SetTotal(5);
    EXPECT_EQ(scroll->SelectIndex(), 0);
    scroll->SetTotal(0);
    EXPECT_EQ(scroll->SelectIndex(), -1);
    EXPECT_TRUE(scroll->mItemList.empty());
    EXPECT_EQ(selected, (std::vector<int>{0, 8, 0}));
}

// AddItem accepts an index from 0 up to the total, DeleteItem up to the total minus one; anything
// else logs an error and leaves the list as it was. The selection follows its item when one is
// added or removed in front of it.
TEST_F(ScrollRectExTest, AddAndDeleteAtTheEndsMoveTheSelection) {
    Build(100, 500, 100, 100);
    scroll->SetTotal(3);
    scroll->SelectItem(1);
    scroll->AddItem(3);  // appends
    EXPECT_EQ(scroll->Total(), 4);
    EXPECT_EQ(LiveIndices(), Range(0, 4));
    scroll->AddItem(5);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Add Error Index: 5"));
    scroll->AddItem(0);  // in front: everything moves up one
    EXPECT_EQ(scroll->SelectIndex(), 2);
    EXPECT_EQ(LiveIndices(), Range(0, 5));
    scroll->DeleteItem(0);
    EXPECT_EQ(scroll->SelectIndex(), 1);
    // This removes the selected item itself, so no selection is left and no neighbour takes over.
    scroll->DeleteItem(1);
    EXPECT_EQ(scroll->SelectIndex(), -1);
    EXPECT_EQ(LiveIndices(), Range(0, 3));
    scroll->DeleteItem(3);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Delete Error Index: 3"));
    EXPECT_EQ(scroll->Total(), 3);
}

// After the deletion 19 items remain, so six cells are still due: the later ones move up one index
// and the freed last line is filled again.
TEST_F(ScrollRectExTest, DeletingInALongListFillsTheLastVisibleLine) {
    Build(100, 500, 100, 100);
    scroll->SetTotal(20);
    scroll->DeleteItem(2);
    EXPECT_EQ(LiveIndices(), Range(0, 6));
    EXPECT_EQ(CellPlace(5), engine::Vec2(50, -550));
}

TEST_F(ScrollRectExTest, AnimatedScrollArrivesAndADragEndsIt) {
    Build(100, 500, 100, 100);
    scroll->SetTotal(100);
    int arrived = -1;
    // The value -2 tells a callback with a null cell apart from one that never came, which leaves
    // -1.
    scroll->ScrollIndexToBegin(40, [&](CustomScrollRectIndex* cell) { arrived = cell ? cell->Index() : -2; });
    Frames(120);
    EXPECT_FLOAT_EQ(Offset(), 4000.f);
    EXPECT_EQ(arrived, 40);
    EXPECT_EQ(LiveIndices(), Range(40, 46));

    // Three frames are 0.05 s, enough to leave 4000 but not to reach 0, so the drag catches the
    // scroll midway.
    scroll->ScrollIndexToBegin(0);
    Frames(3);
    const float caught = Offset();
    ASSERT_GT(caught, 0.f);
    ASSERT_LT(caught, 4000.f);
    engine::PointerEvent press;
    scroll->OnBeginDrag(press);
    Frames(60);
    EXPECT_FLOAT_EQ(Offset(), caught);
}

// The view is 450 high, so cell 4, from 400 to 500, is cut at the bottom. The list moves until the
// next item's end at 600 meets the edge: 600 - 450 = 150. The window then spans 150 to 600, and
// cell 3, from 300 to 400, needs no move.
TEST_F(ScrollRectExTest, ScrollToItemShowsACellThatSticksOut) {
    Build(100, 450, 100, 100);  // the fifth cell shows only half
    scroll->SetTotal(10);
    EXPECT_TRUE(scroll->_ScrollToItem(scroll->GetItem(4), {}, true));
    EXPECT_FLOAT_EQ(Offset(), 150.f);  // item 5 ends at the bottom edge
    EXPECT_FALSE(scroll->scrolling);
    EXPECT_TRUE(scroll->_ScrollToItem(scroll->GetItem(3), {}, true));  // fully shown: stays
    EXPECT_FLOAT_EQ(Offset(), 150.f);
    EXPECT_FALSE(scroll->_ScrollToItem(nullptr, {}, true));
}

// Live and pooled cells are counted together: a pool that grew with each jump would pass a check
// on mItemList alone. The bound of 12 is twice the six lines of the view.
TEST_F(ScrollRectExTest, TenThousandItemsKeepABoundedSetOfCells) {
    Build(100, 500, 100, 100);
    scroll->SetTotal(10000);
    std::size_t most = 0;
    for (int index = 0; index < 10000; index += 37) {
        scroll->ScrollIndexToBegin(index, {}, true);
        most = std::max(most, scroll->mItemList.size() + scroll->mUnUsedQueue.size());
        ASSERT_LE(scroll->mItemList.size(), 6u);
    }
    scroll->ScrollToEnd();
    Frames(120);
    EXPECT_EQ(LiveIndices().back(), 9999);
    EXPECT_LE(most, 12u);
}

TEST_F(ScrollRectExTest, AReusedCellAnswersOneTapWithItself) {
    Build(100, 500, 100, 100);
    std::vector<int> clicks;
    scroll->ItemClick = [&](CustomScrollRectIndex& cell) { clicks.push_back(cell.Index()); };
    scroll->ClickAutoSelect = true;
    scroll->SetTotal(100);
    // The jumps make the cells pass through several indices before the press. If each reuse added
    // another click handler, one press would record more than one entry.
    for (int index : {30, 60, 90})
        scroll->ScrollIndexToBegin(index, {}, true);
    ASSERT_FALSE(scroll->GetItem(92) == nullptr);
    scroll->GetItem(92)->gameObject().GetComponent<engine::Button>()->Press();
    EXPECT_EQ(clicks, std::vector<int>{92});
    EXPECT_EQ(scroll->SelectIndex(), 92);
}

TEST_F(ScrollRectExTest, EmptyOrSizelessListsDoNothing) {
    Build(100, 500, 100, 100);
    scroll->ScrollToEnd();  // no item -1 to go to
    scroll->ScrollIndexToBegin(-1);
    Frames(10);
    EXPECT_FLOAT_EQ(Offset(), 0.f);

    // A second Build points scroll at a new list, whose cells have zero width. Setup logs the
    // error, and SetTotal must then create nothing.
    Build(100, 500, 0, 100);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "the cell has no size"));
    scroll->SetTotal(50);
    EXPECT_TRUE(scroll->mItemList.empty());
}

}  // namespace

namespace {

TEST_F(ScrollRectExTest, ANewWidthRearrangesTheGrid) {
    Build(350, 200, 100, 100);
    scroll->SetTotal(10);
    EXPECT_EQ(CellPlace(3), engine::Vec2(75, -150));
    scroll->gameObject().GetComponent<engine::RectTransform>()->SetSizeDelta({200, 200});
    // The new width is picked up while a frame runs, not inside SetSizeDelta's caller.
    Frames(1);
    EXPECT_EQ(scroll->mPerLineCellNum, 2);
    EXPECT_EQ(CellPlace(3), engine::Vec2(150, -150));
    EXPECT_EQ(LiveIndices(), Range(0, 6));
    EXPECT_FLOAT_EQ(scroll->mContent->rect().height(), 500.f);
}

}  // namespace

namespace {

// A sideways drag on a vertical list inside a horizontal pager pages; a vertical one scrolls.
TEST_F(ScrollRectExTest, ADragAcrossTheListGoesToTheParent) {
    // The pager is not the list's parent in the hierarchy; ParentScroller alone links the two.
    engine::RectTransform* pager = engine::RectTransform::Create("Pager");
    pager->SetSizeDelta({300, 500});
    engine::RectTransform* pages = engine::RectTransform::Create("Pages", &pager->transform());
    pages->SetSizeDelta({900, 500});
    auto* parent = pager->gameObject().AddComponent<engine::ScrollRect>();
    parent->content = pages;
    parent->horizontal = true;
    parent->vertical = false;
    Build(100, 500, 100, 100);
    scroll->ParentScroller = parent;
    scroll->SetTotal(20);
    engine::PointerEvent drag;
    // The pointer moved 40 sideways and 5 up or down, so the drag counts as horizontal. While the
    // parent has it, the list's own Scroller is disabled, and OnEndDrag must enable it again.
    drag.pressPosition = {200, 300};
    drag.position = {160, 305};
    scroll->OnBeginDrag(drag);
    EXPECT_TRUE(scroll->isToParent);
    EXPECT_FALSE(scroll->Scroller->enabled());
    EXPECT_TRUE(parent->isDragging());
    scroll->OnEndDrag(drag);
    EXPECT_TRUE(scroll->Scroller->enabled());
    EXPECT_FALSE(parent->isDragging());

    // Now 5 sideways against 50 vertically, so the list keeps the drag for itself.
    drag.position = {205, 250};
    scroll->OnBeginDrag(drag);
    EXPECT_FALSE(scroll->isToParent);
    EXPECT_TRUE(scroll->Dragging);
    EXPECT_FALSE(parent->isDragging());
}

}  // namespace
