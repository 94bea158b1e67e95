// The flying reward played with the mouse at both window shapes: it stays on the screen through
// its hover legs, and a tap on it opens its offer.
#include "engine/render/Screen.h"
#include "meta/FlyMgr.h"
#include "ui/FlyRewardView.h"
#include "ui/FlyRewardWindow.h"
#include "ui/FlyWrapperWindow.h"
#include "ui/play/PlayFixture.h"

namespace Kiln::test {
namespace {

struct Shape {
    int width, height;
};

class FlyRewardPlayTest : public PlayTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override { Boot(GetParam().width, GetParam().height); }
    void TearDown() override {
        PlayTest::TearDown();
        engine::Screen::SetSize(kWidth, kHeight);
    }
    static FlyRewardView& view() { return *FlyWrapperWindow::Instance()->flyRewardProxy; }
    static FlyMgr& fly() { return *FlyMgr::Instance(); }
    /// The tap target lies wholly on the screen.
    static bool Inside(const engine::UiRect& r) {
        return r.min.x >= 0.f && r.min.y >= 0.f && r.max.x <= static_cast<float>(engine::Screen::width()) &&
               r.max.y <= static_cast<float>(engine::Screen::height());
    }
};

// A few flights, so the legs run between every pair of hover points with their random waves.
TEST_P(FlyRewardPlayTest, ItStaysOnTheScreenThroughItsHoverLegs) {
    const auto* rect = view().gameObject().GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    for (int flight = 0; flight < 3; ++flight) {
        SCOPED_TRACE(flight);
        fly().OpenFly();
        Frames(120);  // the entry: from a point that may lie off a narrow screen
        int frames = 0;
        while (!view().isRecycle) {
            ASSERT_TRUE(Inside(rect->screenRect()))
                << "at " << rect->screenRect().center().x << ", " << rect->screenRect().center().y;
            Frames(1);
            ++frames;
        }
        EXPECT_GT(frames, 27 * 60);
    }
}

TEST_P(FlyRewardPlayTest, ATapOnItOpensItsOffer) {
    fly().OpenFly();
    Frames(60);
    const FlyRewardType kind = view().curRewardType;
    // Each frame until the object is the topmost thing under its middle (the main window's
    // buttons may lie over it for a while) and the tap lands.
    bool tapped = false;
    while (!tapped && !view().isRecycle) {
        tapped = mouse.ClickOn(view().btnReward);
        if (!tapped) Frames(1);
    }
    ASSERT_TRUE(tapped) << "never reachable in its whole flight";
    EXPECT_TRUE(Brisk::WindowMgr::Instance().IsOpen("FlyRewardWindow"));
    EXPECT_EQ(FlyRewardWindow::Instance()->curRewardType, kind);
    EXPECT_FALSE(view().gameObject().activeSelf());
    EXPECT_FALSE(fly().IsShowFly());
}

INSTANTIATE_TEST_SUITE_P(Shapes, FlyRewardPlayTest, ::testing::Values(Shape{1280, 720}, Shape{720, 1280}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Kiln::test
