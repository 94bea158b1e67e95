/*
 * Presses each answer of the rating prompt and counts how often a page is opened: once for yes,
 * not at all for no. Both answers close the window.
 */
#include "engine/core/UrlOpener.h"
#include "meta/RateMgr.h"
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
        RateMgr::Create()->mRatePageUrl = "https://store.example/kiln";
        // Stands in for the browser: it counts the call and returns true, as the count is already
        // above 0.
        engine::UrlOpener::SetHandler([&pages](const std::string&) { return ++pages > 0; });
        RateWindow::OpenWindow();
        ASSERT_TRUE(IsOpen("RateWindow"));
        RateWindow* window = RateWindow::Instance();
        ASSERT_NE(window->*c.button, nullptr);  // found by its path
        (window->*c.button)->Press();
        EXPECT_EQ(pages, c.ratingPages);
        Frames(30);
        EXPECT_FALSE(IsOpen("RateWindow"));
        // The handler refers to this round's counter, so it is removed before the counter goes.
        engine::UrlOpener::SetHandler(nullptr);
    }
}

}  // namespace
}  // namespace Kiln::test
