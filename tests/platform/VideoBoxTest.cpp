// The treasure box of the "box" strategy entry: fill, decay, one video per opening, two looks.
#include "platform/VideoBox.h"

#include <filesystem>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "platform/PlatformFixture.h"

namespace Kiln::test {
namespace {

class VideoBoxTest : public PlatformFixture {
protected:
    /// Starts a strategy of one box entry; its report lands in `report`.
    Brisk::VideoBox* OpenBox() {
        pm().showAd(
            "test", {"box"}, [this] { report = "success"; },
            [this](const std::string& m) { report = "fail:" + m; });
        // The last box in the list is handed back; null means that no box exists, so callers check
        // before using it.
        return pm().boxList.empty() ? nullptr : pm().boxList.back();
    }
    std::string report;
};

TEST_F(VideoBoxTest, ATapFillsFastBelowThreeAndSlowerAbove) {
    Brisk::VideoBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    box->videoTimes = 100.f;  // no video in this test
    // The value before the tap picks the step: 2.9 still gains 0.8 and lands on 3.7, while exactly
    // 3 already gains only 0.5.
    const std::pair<float, float> steps[] = {{0.f, 0.8f}, {2.9f, 3.7f}, {3.f, 3.5f}, {9.8f, 10.3f}};
    for (auto [before, after] : steps) {
        box->value = before;
        box->ClickBox();
        EXPECT_FLOAT_EQ(box->value, after) << before;
        EXPECT_EQ(box->time, 0.f);
    }
    box->animChicken = box->gameObject().AddComponent<engine::Animator>();
    box->ClickBox();
    EXPECT_TRUE(box->animChicken->IsTriggerSet("Birth"));
}

TEST_F(VideoBoxTest, TheFillDecaysOnePerFifthOfASecondDownToEmpty) {
    Brisk::VideoBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    box->value = 5.f;
    Frame(0.1f);
    EXPECT_FLOAT_EQ(box->value, 5.f);
    // Two frames of 0.1 s add up to the 0.2 s that cost one unit; the first alone changes nothing.
    Frame(0.1f);
    EXPECT_FLOAT_EQ(box->value, 4.f);
    // The 4 units left are gone after 0.8 s; the other 1.2 s show that the value stops at zero
    // instead of going negative.
    Run(2.0);
    EXPECT_FLOAT_EQ(box->value, 0.f);
    EXPECT_NEAR(box->scrollbar->value(), 0.f, 0.5f);
}

TEST_F(VideoBoxTest, ReachingTheThresholdAsksForOneVideoAndItsEndClosesTheBox) {
    // The scripted video stays on show until ad->Release(), which lets the test look at the box in
    // between. Script it before the taps that ask for it.
    ad->videos = {{1, "观看完整视频才能获得奖励", true}};
    engine::LogCapture log;
    Brisk::VideoBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->videoTimes, 5.f);
    EXPECT_LE(box->videoTimes, 7.f);
    EXPECT_EQ(box->videoTimes, static_cast<float>(static_cast<int>(box->videoTimes)));
    int taps = 0;
    // No frame runs in this loop, so nothing decays between taps. From an empty box four taps
    // reach 3.2 and each later one adds 0.5: a threshold of 5 takes 8 taps and 7 takes 12, so the
    // limit of 20 only guards against an endless loop.
    while (box->value < box->videoTimes && taps < 20) {
        box->ClickBox();
        ++taps;
    }
    EXPECT_EQ(ad->Count("showVideo"), 1);
    for (int i = 0; i < 5; ++i)
        box->ClickBox();
    EXPECT_EQ(ad->Count("showVideo"), 1) << "one request per opening";
    Run(1.0);
    EXPECT_TRUE(box->gameObject().activeSelf()) << "open while the video shows";
    EXPECT_TRUE(report.empty());
    ad->Release();
    Run(0.5);
    EXPECT_FALSE(box->gameObject().activeSelf());
    EXPECT_TRUE(log.Contains("宝箱结束"));
    EXPECT_EQ(report, "success") << "a box entry never fails its strategy";
}

TEST_F(VideoBoxTest, TheWindowShapeChoosesTheBoxAndTwoBoxesAlternate) {
    struct Case {
        int width, height;
        const char* line;
        const char* look;
    };
    // The square window counts as upright; of these shapes only the one wider than it is high gets
    // the landscape box.
    const Case cases[] = {{720, 1280, "当前屏幕方向是竖屏", "PortraitBox(Clone)"},
                          {720, 720, "当前屏幕方向是竖屏", "PortraitBox(Clone)"},
                          {1280, 720, "当前屏幕方向是横屏", "LandscapeBox(Clone)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.look);
        TearDown();
        SetUp();
        // The size has to be in place before the box is opened, because the opening picks the box
        // by it.
        engine::Screen::SetSize(c.width, c.height);
        engine::LogCapture log;
        Brisk::VideoBox* first = OpenBox();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(log.Contains(c.line));
        EXPECT_EQ(first->gameObject().name, c.look);
        EXPECT_TRUE(first->modelList.at(0)->activeSelf());
        EXPECT_FALSE(first->modelList.at(1)->activeSelf());
        Brisk::VideoBox* second = OpenBox();
        ASSERT_EQ(pm().boxList.size(), 2u);
        EXPECT_NE(second, first);
        EXPECT_TRUE(second->modelList.at(1)->activeSelf()) << "the second box shows the second look";
        EXPECT_EQ(pm().currentBox, 2);
    }
}

TEST_F(VideoBoxTest, WithoutABoxTheEntryIsSkipped) {
    // With an empty folder as the resource root there is no box to load, yet the strategy still
    // reports success and each opening still advances currentBox.
    const auto empty = std::filesystem::temp_directory_path() / "kiln-no-boxes";
    std::filesystem::create_directories(empty);
    engine::Resources::SetRoot(empty);
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_EQ(OpenBox(), nullptr) << "the second box index is out of range too";
    EXPECT_EQ(report, "success");
    EXPECT_EQ(pm().currentBox, 2);
    // The resource root is static state that outlives this test, so it is put back before the
    // folder is deleted; later loads would otherwise look in a missing folder.
    engine::Resources::SetRoot(KILN_ASSETS_DIR);
    std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace Kiln::test
