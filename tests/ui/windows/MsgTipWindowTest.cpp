/*
 * Drives the toast window by whole frames and checks when its text shows, when it starts to close
 * and when it is gone. A tip holds for about a second and a half, then fades, and is closed by 2.1
 * seconds. A second tip during that time changes the text and leaves the timing alone.
 */
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "ui/MsgTipWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

using Brisk::MsgTipWindow;

constexpr int kFramesPerSecond = 60;

class MsgTipWindowTest : public SmallWindowsTest {
protected:
    MsgTipWindow* Tip() { return MsgTipWindow::Instance(); }
    std::string Shown() { return Tip()->txtTitle->text(); }
    // Rounds to the nearest frame, so a product just under a whole number loses no frame: 0.2 s
    // gives 12 and 1.4 s gives 84.
    void Seconds(double s) { Frames(static_cast<int>(s * kFramesPerSecond + 0.5)); }
};

TEST_F(MsgTipWindowTest, ShowsForAMomentThenFadesAndCloses) {
    MsgTipWindow::ShowTip("Hello");
    ASSERT_NE(Tip(), nullptr);
    EXPECT_TRUE(IsOpen("MsgTipWindow"));
    EXPECT_EQ(Shown(), "Hello");
    Seconds(1.4);
    EXPECT_TRUE(IsOpen("MsgTipWindow"));
    EXPECT_FALSE(Tip()->IsClosing());
    Seconds(0.2);
    EXPECT_TRUE(Tip()->IsClosing());
    EXPECT_TRUE(IsOpen("MsgTipWindow"));  // still up while it fades
    Seconds(0.2);
    EXPECT_LT(Tip()->m_anim->alpha, 1.f);
    Seconds(0.3);
    EXPECT_FALSE(IsOpen("MsgTipWindow"));
    EXPECT_FALSE(Tip()->gameObject().activeSelf());
}

// A second tip replaces the text but not the clock: the toast goes when the first would.
TEST_F(MsgTipWindowTest, ALaterTipOnlyReplacesTheText) {
    struct Case {
        const char* name;
        double secondAt;  // seconds after the first tip
    };
    // The first case lands in the hold, the second in the fade, since the fade begins between 1.4
    // and 1.6 seconds.
    const Case cases[] = {{"while shown", 1.0}, {"while fading", 1.7}};
    MsgTipWindow::ClearShownTips();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MsgTipWindow::ShowTip("first");
        Seconds(c.secondAt);
        MsgTipWindow::ShowTip("second");
        EXPECT_EQ(Shown(), "second");
        // Tops the wait up to 2.1 seconds after the first tip: 1.1 more in one case, 0.4 in the
        // other.
        Seconds(2.1 - c.secondAt);
        EXPECT_FALSE(IsOpen("MsgTipWindow"));
        Frames(5);
    }
    // The replacing tips are recorded too, two for each case.
    EXPECT_EQ(MsgTipWindow::ShownTips(), (std::vector<std::string>{"first", "second", "first", "second"}));
}

TEST_F(MsgTipWindowTest, CloseButtonStartsTheFadeOnTheNextFrame) {
    MsgTipWindow::ShowTip("Hello");
    Seconds(0.3);
    Tip()->btnClose->Press();
    EXPECT_FALSE(Tip()->IsClosing());
    Frames(1);
    EXPECT_TRUE(Tip()->IsClosing());
    Seconds(0.55);
    EXPECT_FALSE(IsOpen("MsgTipWindow"));
}

TEST_F(MsgTipWindowTest, ReopenedAfterClosingItShowsFullyAgain) {
    MsgTipWindow::ShowTip("one");
    Seconds(2.2);
    ASSERT_FALSE(IsOpen("MsgTipWindow"));
    MsgTipWindow::ShowTip("two");
    EXPECT_TRUE(IsOpen("MsgTipWindow"));
    EXPECT_FALSE(Tip()->IsClosing());
    // The earlier fade lowered the alpha, so reopening has to restore it.
    EXPECT_FLOAT_EQ(Tip()->m_anim->alpha, 1.f);
    Seconds(1.4);
    EXPECT_TRUE(IsOpen("MsgTipWindow"));
}

TEST_F(MsgTipWindowTest, TipsWithATermShowInTheCurrentLanguage) {
    struct Case {
        std::string tip;
        std::string chinese;
    };
    const Case cases[] = {
        {"Check Failed!", "检查失败！"},
        {"Gold Not Enought ", "金币不足"},
        {"Something else", "Something else"},
    };
    for (const Case& c : cases) {
        MsgTipWindow::ShowTip(c.tip);
        EXPECT_EQ(Shown(), c.chinese) << c.tip;
    }
    // The record keeps the tip as passed in, not its translation.
    EXPECT_EQ(MsgTipWindow::ShownTips().front(), "Check Failed!");
}

}  // namespace
}  // namespace Kiln::test
