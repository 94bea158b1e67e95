/*
 * Checks the window that shows a short flashing text. The tests drive it only by broadcasting
 * events with a kind and a show flag, then read whether the text holder is active and what it
 * says. Showing needs a kind that has a text, while hiding works for every kind tried.
 */
#include "engine/ui/Text.h"
#include "framework/messages/EventManager.h"
#include "ui/FlashTxtWindow.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

// Cast from plain numbers so that values without a text, 0 and 7, can be sent as well.
constexpr auto kNone = static_cast<Brisk::FlashTxtType>(0);
constexpr auto kIntertitial = static_cast<Brisk::FlashTxtType>(1);
constexpr auto kSpeedUp = static_cast<Brisk::FlashTxtType>(2);
constexpr auto kUnknown = static_cast<Brisk::FlashTxtType>(7);

class FlashTxtWindowTest : public SmallWindowsTest {
protected:
    FlashTxtWindow* Flash() { return FlashTxtWindow::Instance(); }
    bool HolderShown() { return Flash()->mTxtParent->gameObject().activeSelf(); }
    static void Send(Brisk::FlashTxtType type, bool show) {
        Brisk::EventManager::Broadcast(Brisk::LGFlashTxt(type, show));
    }
};

TEST_F(FlashTxtWindowTest, OpenFromTheStartWithItsTextHidden) {
    EXPECT_TRUE(IsOpen("FlashTxtWindow"));
    ASSERT_NE(Flash(), nullptr);
    EXPECT_FALSE(HolderShown());
}

TEST_F(FlashTxtWindowTest, AKnownKindShowsItsTextInTheCurrentLanguage) {
    struct Case {
        Brisk::FlashTxtType type;
        const char* chinese;
    };
    for (const Case& c : {Case{kSpeedUp, "点击加速！"}, Case{kIntertitial, "广告即将开始..."}}) {
        Send(c.type, true);
        EXPECT_TRUE(HolderShown());
        EXPECT_EQ(Flash()->mTxt->text(), c.chinese);
    }
}

TEST_F(FlashTxtWindowTest, AKindWithoutTextChangesNothing) {
    Send(kUnknown, true);
    EXPECT_FALSE(HolderShown());
    // The second half starts from a visible text: a kind without one must neither hide the holder
    // nor replace the words.
    Send(kSpeedUp, true);
    const std::string shown = Flash()->mTxt->text();
    for (Brisk::FlashTxtType type : {kNone, kUnknown}) {
        Send(type, true);
        EXPECT_TRUE(HolderShown());
        EXPECT_EQ(Flash()->mTxt->text(), shown);
    }
}

TEST_F(FlashTxtWindowTest, HidingHidesWhateverTheKind) {
    for (Brisk::FlashTxtType type : {kSpeedUp, kIntertitial, kNone, kUnknown}) {
        // Shown again in each round, because the round before ended with the holder hidden.
        Send(kSpeedUp, true);
        ASSERT_TRUE(HolderShown());
        Send(type, false);
        EXPECT_FALSE(HolderShown()) << static_cast<int>(type);
    }
}

}  // namespace
}  // namespace Kiln::test
