/*
 * Drives a scroll view with simulated pointer input and checks where its content ends up. The
 * fixture builds a masked list with a button on its first row and records clicks and reported
 * positions. The tests then drag, flick, pull past the end or set the position directly, run
 * frames and read the content's anchored position. The last test nests the list in a horizontal
 * pager to see which of the two takes a drag.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

// A 400 x 400 vertical list at (100, 100) whose content is 1200 high, top-aligned, with a button
// on its first row.
class ScrollRectTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakePixelCanvas();
        auto* view = MakePanel("Scroll", canvas, {100, 100}, {400, 400});
        view->gameObject().AddComponent<RectMask>();
        scroll = view->gameObject().AddComponent<ScrollRect>();
        content = RectTransform::Create("Content", &view->transform());
        // Anchors and pivot lie on the top edge, so the anchored y is the distance scrolled: 0 at
        // the top and 1200 - 400 = 800 at the bottom.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1200});
        scroll->content = content;
        auto* row = RectTransform::Create("Row0", &content->transform());
        row->SetAnchors({0, 1}, {1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({0, 100});
        row->gameObject().AddComponent<Image>();
        rowButton = row->gameObject().AddComponent<Button>();
        rowButton->onClick.Connect([this] { ++clicks; });
        // Keeps each reported position, so tests can look at the last one.
        scroll->onValueChanged.Connect([this](Vec2 p) { changes.push_back(p); });
        Frame();
    }
    float ContentY() const { return content->anchoredPosition().y; }

    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Button* rowButton = nullptr;
    int clicks = 0;
    std::vector<Vec2> changes;
};

TEST_F(ScrollRectTest, DragMovesContentUnderTheFingerAndSetsNormalizedPosition) {
    // Without this the content could coast on after release and the exact distances below would
    // not hold.
    scroll->inertia = false;
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.f);  // top shown
    DragPointer({300, 200}, {300, 400}, 10);
    EXPECT_NEAR(ContentY(), 200.f, 1e-3f);
    // Normalized y runs from 1 at the top to 0 at the bottom, so 200 of 800 scrolled gives 1 -
    // 0.25 = 0.75.
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.75f, 1e-4f);
    Frame(30);
    EXPECT_NEAR(ContentY(), 200.f, 1e-3f);  // no inertia: it stays
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.75f, 1e-4f);
    EXPECT_EQ(content->anchoredPosition().x, 0.f);  // vertical only
}

TEST_F(ScrollRectTest, FlickCoastsWithDecelerationThenStops) {
    content->SetSizeDelta({0, 4000});  // long enough that the flick stops before the end
    DragPointer({300, 150}, {300, 350}, 4);
    const float released = ContentY();
    EXPECT_GT(scroll->velocity().y, 1000.f);
    std::vector<float> speeds;
    // Each entry is the distance covered in five frames. The distances may not grow from one entry
    // to the next, and zeros after a stop also satisfy that.
    float previous = released;
    for (int i = 0; i < 12; ++i) {
        Frame(5);
        speeds.push_back(ContentY() - previous);
        previous = ContentY();
    }
    EXPECT_GT(speeds.front(), 0.f);
    for (std::size_t i = 1; i < speeds.size(); ++i)
        EXPECT_LE(speeds[i], speeds[i - 1] + 1e-3f) << "slowing down at step " << i;
    Frame(300);
    // Exactly zero, not merely small: the coasting has to end, or the content would keep creeping
    // and the equality below would fail.
    EXPECT_EQ(scroll->velocity(), Vec2(0.f));
    const float rest = ContentY();
    Frame(10);
    EXPECT_EQ(ContentY(), rest);
    EXPECT_GT(rest, released + 100.f);
    // The end of the longer list: 4000 - 400 = 3600.
    EXPECT_LE(rest, 3600.f);
}

TEST_F(ScrollRectTest, PullPastTheTopStretchesThenSpringsBack) {
    // The last argument keeps the pointer down, so the stretch can be seen before Up lets go.
    DragPointer({300, 400}, {300, 300}, 10, false);
    EXPECT_LT(ContentY(), 0.f);
    EXPECT_GT(ContentY(), -100.f);  // rubber band: moves less than the finger
    Up({300, 300});
    Frame(60);
    EXPECT_NEAR(ContentY(), 0.f, 0.5f);
    // The two tolerances fit together: half a unit out of 800 is about 0.0006 in normalized terms.
    EXPECT_NEAR(scroll->normalizedPosition().y, 1.f, 1e-3f);
}

TEST_F(ScrollRectTest, SetNormalizedPositionAndStopMovement) {
    scroll->SetNormalizedPosition({0.f, 0.f});
    // The content has moved before any frame runs, whereas the recorded change is looked at after
    // one.
    EXPECT_NEAR(ContentY(), 800.f, 1e-3f);
    Frame();
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back().y, 0.f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(ContentY(), 400.f, 1e-3f);

    // A positive y velocity moves the content up, further into the list, and so raises ContentY
    // above 400.
    scroll->SetVelocity({0, 2000});
    Frame(3);
    const float moving = ContentY();
    EXPECT_GT(moving, 400.f);
    scroll->StopMovement();
    Frame(10);
    EXPECT_EQ(ContentY(), moving);
}

TEST_F(ScrollRectTest, DragStartedOnARowButtonScrollsInsteadOfClicking) {
    Tap({300, 450});
    EXPECT_EQ(clicks, 1);
    // The content follows the pointer up, so the release still lands on the row, which began at y
    // 400 to 500. Position alone would allow a click; the drag has to cancel it.
    DragPointer({300, 450}, {300, 480}, 5);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(ContentY(), 0.f);
}

TEST_F(ScrollRectTest, DragAcrossTheAxisGoesToTheEnclosingScrollView) {
    // A horizontal pager around the list: its content is three pages wide.
    auto* pagerView = MakePanel("Pager", canvas, {0, 0}, {800, 600});
    pagerView->transform().SetAsFirstSibling();
    auto* pager = pagerView->gameObject().AddComponent<ScrollRect>();
    pager->horizontal = true;
    pager->vertical = false;
    pager->inertia = false;
    RectTransform* pages = RectTransform::Create("Pages", &pagerView->transform());
    // Pinned to the pager's left edge and stretched to its height, so the anchored x starts at 0
    // and goes negative as later pages come in. Three pages of 800 make 2400.
    pages->SetAnchors({0, 0}, {0, 1});
    pages->SetPivot({0, 0.5f});
    pages->SetSizeDelta({2400, 0});
    pager->content = pages;
    scroll->transform().SetParent(&pages->transform(), false);
    scroll->inertia = false;
    Frame();

    // The list keeps its place because the pages start at the same lower-left corner as the
    // canvas. The drag below relies on this to begin on the list.
    EXPECT_EQ(scroll->rectTransform().screenRect(), (UiRect{{100, 100}, {500, 500}}));
    DragPointer({400, 300}, {200, 310}, 10);  // mostly sideways
    EXPECT_NEAR(pages->anchoredPosition().x, -200.f, 1e-3f);
    // The 10 units of upward movement are dropped: once the pager has the drag, the list takes no
    // share of it.
    EXPECT_EQ(ContentY(), 0.f);
    EXPECT_FALSE(scroll->isHandingOver());

    // The pager has carried the list 200 to the left, to x -100 to 300, so this drag starts at x
    // 200 to hit it. It also shows that the earlier hand-over does not stick.
    DragPointer({200, 200}, {210, 350}, 10);  // mostly along the list
    EXPECT_NEAR(pages->anchoredPosition().x, -200.f, 1e-3f);
    EXPECT_NEAR(ContentY(), 150.f, 1e-3f);
}

}  // namespace
}  // namespace engine::test
