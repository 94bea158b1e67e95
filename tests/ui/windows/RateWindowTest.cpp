#include "economy/MetaSeams.h"
#include "ui/RateWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

class RateWindowTest : public SmallWindowsTest {};

TEST_F(RateWindowTest, YesOpensTheRatingPageAndBothAnswersClose) {
    struct Case {
        const char* name;
        engine::Button* RateWindow::*button;
        int ratingPages;
    };
    const Case cases[] = {{"yes", &RateWindow::btnYes, 1}, {"no", &RateWindow::btnNo, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int pages = 0;
        MetaSeams::sShowRate = [&pages] { ++pages; };
        RateWindow::OpenWindow();
        ASSERT_TRUE(IsOpen("RateWindow"));
        RateWindow* window = RateWindow::Instance();
        ASSERT_NE(window->*c.button, nullptr);  // found by its path
        (window->*c.button)->Press();
        EXPECT_EQ(pages, c.ratingPages);
        Frames(30);
        EXPECT_FALSE(IsOpen("RateWindow"));
    }
}

}  // namespace
}  // namespace Kiln::test
