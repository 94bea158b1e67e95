// The side-panel entries the launch adds for the wheel and the shop, each opening its window.
#include <gtest/gtest.h>

#include "ui/FeaturePanel.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

class FeaturePanelEntriesTest : public SmallWindowsTest {
protected:
    // The switches must be set before the base set-up, since the launch adds the entries according
    // to them.
    void SetUp() override {
        mGame.SetFeatures(*ParseFeatureList("spin,shop"));
        SmallWindowsTest::SetUp();
    }
};

TEST_F(FeaturePanelEntriesTest, EachEntryOpensItsWindow) {
    struct Case {
        const char* entry;
        const char* window;
    };
    for (const Case& c : {Case{"btnSpin", "SpinWindow"}, Case{"btnShop", "ShopWindow"}}) {
        SCOPED_TRACE(c.entry);
        // Entries are found by name, not by position, so others in the panel or a changed order do
        // not disturb the test.
        const FeatureEntry* found = nullptr;
        for (const FeatureEntry& entry : FeaturePanel::Entries())
            if (entry.name == c.entry) found = &entry;
        ASSERT_NE(found, nullptr);
        EXPECT_FALSE(found->termKey.empty());
        found->open();
        Frames(30);
        EXPECT_TRUE(IsOpen(c.window));
        // Closed before the next case, so each window opens from the same state.
        Brisk::WindowMgr::Instance().CloseWindow(c.window);
        Frames(30);
    }
}

// Looks for the two names instead of an empty panel, because entries of other features would be no
// error here.
TEST(FeaturePanelEntriesOff, NoEntryWithTheSwitchesOff) {
    GameHarness game;
    LaunchWithShippedTerms(game);
    game.RunUntilReady();
    for (const FeatureEntry& entry : FeaturePanel::Entries())
        EXPECT_TRUE(entry.name != "btnSpin" && entry.name != "btnShop") << entry.name;
}

}  // namespace
}  // namespace Kiln::test
