#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::test {
namespace {

// Lets every touch through, as the game's touch-ignore marker does.
class IgnoreTouches : public RaycastFilter {
public:
    bool IsRaycastLocationValid(Vec2) const override { return false; }
};

// Three overlapping panels under one parent: Back covers all, Middle and Top overlap at (150, 150).
class HitTestTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakePixelCanvas();
        back = MakePanel("Back", canvas, {0, 0}, {400, 400});
        group = MakeRect("Group", canvas, {0, 0}, {400, 400});
        middle = MakePanel("Middle", group, {100, 100}, {100, 100});
        top = MakePanel("Top", group, {120, 120}, {100, 100});
    }
    std::string HitAt(Vec2 p) {
        GameObject* hit = EventSystem::Instance().RaycastTop(p);
        return hit ? hit->name : "none";
    }

public:
    Canvas* canvas = nullptr;
    Image *back = nullptr, *middle = nullptr, *top = nullptr;
    RectTransform* group = nullptr;
};

TEST_F(HitTestTest, LastDrawnIsOnTopAndEachBlockingRuleLetsTheTouchThrough) {
    struct Case {
        const char* name;
        std::function<void(HitTestTest&)> change;
        const char* expected;
        bool seenBeforeLayout;  // objects that go away or stop drawing drop out of the hit list at once
    };
    const Case cases[] = {
        {"sibling order", [](HitTestTest&) {}, "Top", true},
        {"moved to first sibling", [](HitTestTest& t) { t.top->transform().SetAsFirstSibling(); }, "Middle",
         false},
        {"raycast target off", [](HitTestTest& t) { t.top->raycastTarget = false; }, "Middle", true},
        {"inactive", [](HitTestTest& t) { t.top->gameObject().SetActive(false); }, "Middle", true},
        {"disabled graphic", [](HitTestTest& t) { t.top->SetEnabled(false); }, "Middle", true},
        {"raycast filter", [](HitTestTest& t) { t.top->gameObject().AddComponent<IgnoreTouches>(); },
         "Middle", true},
        {"group does not block",
         [](HitTestTest& t) { t.group->gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = false; },
         "Back", false},
        {"inactive parent", [](HitTestTest& t) { t.group->gameObject().SetActive(false); }, "Back", true},
        {"destroyed", [](HitTestTest& t) { GameObject::Destroy(&t.top->gameObject()); }, "Middle", true},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        UiSystem::Instance().Layout();
        c.change(*this);
        if (c.seenBeforeLayout) {
            EXPECT_EQ(HitAt({150, 150}), c.expected) << c.name;
        }
        Frame();
        EXPECT_EQ(HitAt({150, 150}), c.expected) << c.name << " after a frame";
    }
}

TEST_F(HitTestTest, RaycastAllListsTopmostFirstAndMissesOutside) {
    UiSystem::Instance().Layout();
    const auto& hits = EventSystem::Instance().RaycastAll({150, 150});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name, "Top");
    EXPECT_EQ(hits[1].gameObject->name, "Middle");
    EXPECT_EQ(hits[2].gameObject->name, "Back");
    EXPECT_EQ(HitAt({500, 500}), "none");
}

TEST_F(HitTestTest, CanvasSortingOrderBeatsCreationOrder) {
    Canvas* popup = MakePixelCanvas("Popup", 10);
    MakePanel("Dialog", popup, {140, 140}, {20, 20});
    canvas->sortingOrder = 20;  // the first canvas now draws over the popup
    UiSystem::Instance().Layout();
    EXPECT_EQ(HitAt({150, 150}), "Top");
    canvas->sortingOrder = 0;
    UiSystem::Instance().Layout();
    EXPECT_EQ(HitAt({150, 150}), "Dialog");
}

// Draw order is batch by batch (sorting order), and within a batch the walk's order: an element
// after a nested sorting canvas goes back to its root's batch, ahead of the nested one.
TEST_F(HitTestTest, ElementsGoBatchByBatchAndKeepTheWalkOrderInsideEach) {
    Canvas* popup = MakePixelCanvas("Popup", 10);
    MakePanel("Dialog", popup, {0, 0}, {10, 10});
    RectTransform* nested = MakeRect("Nested", group, {0, 0}, {50, 50});
    auto* sorting = nested->gameObject().AddComponent<Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = 5;
    MakePanel("Badge", nested, {0, 0}, {10, 10});
    MakePanel("After", canvas, {0, 0}, {10, 10});
    canvas->sortingOrder = 0;
    for (int pass = 0; pass < 2; ++pass) {  // the second pass sorts in the buffers the first kept
        UiSystem::Instance().Layout();
        std::vector<std::string> order;
        for (const UiElement& e : UiSystem::Instance().Elements())
            order.push_back(e.graphic->gameObject().name);
        EXPECT_EQ(order, (std::vector<std::string>{"Back", "Middle", "Top", "After", "Badge", "Dialog"}))
            << "pass " << pass;
    }
    popup->sortingOrder = -1;
    UiSystem::Instance().Layout();
    EXPECT_EQ(UiSystem::Instance().Elements().front().graphic->gameObject().name, "Dialog");
}

TEST_F(HitTestTest, MaskedChildIsOnlyHitInsideTheMask) {
    RectTransform* viewport = MakeRect("Viewport", canvas, {500, 0}, {100, 100});
    viewport->gameObject().AddComponent<RectMask>();
    MakePanel("Row", viewport, {0, 50}, {100, 100});  // upper half sticks out of the mask
    UiSystem::Instance().Layout();
    EXPECT_EQ(HitAt({550, 75}), "Row");
    EXPECT_EQ(HitAt({550, 125}), "none");
}

TEST_F(HitTestTest, PointerOverUiCountsOnlyUiLayers) {
    Frame();
    Input::InjectPointerMove(150, 150);
    Frame();
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverUI());
    for (GameObject* go : {&back->gameObject(), &middle->gameObject(), &top->gameObject()})
        go->layer = 0;  // world layer: taps there belong to the world
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverUI());
    top->gameObject().layer = 3;
    EXPECT_TRUE(EventSystem::Instance().IsPointerOverUI());
    Input::InjectPointerMove(700, 500);
    Frame();
    EXPECT_FALSE(EventSystem::Instance().IsPointerOverUI());
}

}  // namespace
}  // namespace engine::test
