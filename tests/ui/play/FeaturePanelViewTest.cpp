/*
 * Boots the game at a wide and a tall screen size, registers entries with the feature panel and
 * checks the buttons its view builds from them: order, labels, pictures, red points, taps and
 * position. Entries live in the panel's static list, and the view turns them into buttons when it
 * refreshes, so a test that adds or clears entries refreshes the view before looking. Positions
 * are then read after a few frames, once layout has run. Texts and counts are compared with the
 * live translation and with a counter the test changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/DataMgr.h"
#include "economy/MetaSeams.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/FeaturePanel.h"
#include "ui/FeaturePanelView.h"
#include "ui/MainBottomView.h"
#include "ui/MainRightView.h"
#include "ui/MainTopView.h"
#include "ui/MainWindow.h"
#include "ui/Terms.h"
#include "ui/play/PlayFixture.h"

namespace Kiln::test {
namespace {

struct ScreenSize {
    int width, height;
};

/// The whole game on a real screen size with three side-panel entries, every shortcut and both
/// buffs shown, so the panel is checked against the fullest main window.
class FeaturePanelViewTest : public PlayTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    // Boots with the size under test instead of calling the base SetUp. The window is refreshed
    // before the panel, so the shortcuts and buffs are already in place when the buttons are built
    // and laid out.
    void SetUp() override {
        Boot(GetParam().width, GetParam().height);
        // Gives every shortcut ten seconds left, so they count as running without any offer being
        // declined. The hook is static and would outlive this test, so TearDown clears it.
        MetaSeams::sFlyBtnLeftTime = [](int) { return 10.f; };
        DataMgr::Instance()->OpenBoost();
        DataMgr::Instance()->OpenProfitBuff(60);
        // The three entries differ on purpose: a picture with a count, a picture that cannot be
        // found with no count, and no picture with a count of zero.
        FeaturePanel::Add({"btnOne", "Settings", "RefTextures/Upgrade_Research",
                           [this] { opened.push_back("one"); }, [this] { return ready; }});
        FeaturePanel::Add(
            {"btnTwo", "Boost", "RefTextures/no_such_icon", [this] { opened.push_back("two"); }, {}});
        FeaturePanel::Add(
            {"btnThree", "Income", "", [this] { opened.push_back("three"); }, [] { return 0; }});
        view = window->gameObject().GetComponentInChildren<FeaturePanelView>(true);
        ASSERT_NE(view, nullptr);
        window->FixedLogicUpdate();
        view->Refresh();
        Frames(2);  // the layout of the new buttons
    }
    void TearDown() override {
        MetaSeams::sFlyBtnLeftTime = nullptr;
        PlayTest::TearDown();
    }
    // Returns null when the path is missing below the button; the button itself has to exist, as
    // it is dereferenced unchecked.
    engine::GameObject* Child(const std::string& button, const std::string& path) const {
        engine::Transform* t = view->Button(button)->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    const engine::RectTransform* RectOf(const std::string& button) const {
        return view->Button(button)->GetComponent<engine::RectTransform>();
    }

    FeaturePanelView* view = nullptr;
    // Names of the pressed entries in the order their actions ran.
    std::vector<std::string> opened;
    // The first entry's count callback reads this on each call, so changing it changes the red
    // point at the next refresh without registering anything again.
    int ready = 2;
};

TEST_P(FeaturePanelViewTest, BuildsOneLabelledButtonPerEntryInOrder) {
    ASSERT_EQ(view->ButtonCount(), 3u);
    const char* names[] = {"btnOne", "btnTwo", "btnThree"};
    for (const char* name : names)
        ASSERT_NE(view->Button(name), nullptr) << name;
    // Starts at 1 because each button is compared with the one before it; touching edges are
    // allowed, overlap is not.
    for (int i = 1; i < 3; ++i) {
        const engine::UiRect prev = RectOf(names[i - 1])->screenRect();
        const engine::UiRect next = RectOf(names[i])->screenRect();
        EXPECT_GE(next.min.x, prev.max.x) << names[i] << " stands right of the one before";
        EXPECT_EQ(next.min.y, prev.min.y) << names[i] << " in the same row";
    }
    EXPECT_EQ(Child("btnOne", "Label")->GetComponent<engine::Text>()->text(), Terms::Settings());
    EXPECT_TRUE(Child("btnOne", "Icon")->activeSelf());
    EXPECT_NE(Child("btnOne", "Icon")->GetComponent<engine::Image>()->sprite, nullptr);
    EXPECT_FALSE(Child("btnTwo", "Icon")->activeSelf()) << "a missing picture leaves the label alone";
}

// In every language, switched to while the panel shows, each name is relabelled and stands on one
// line inside its button: a long one is set smaller, never cut, and stays readable.
TEST_P(FeaturePanelViewTest, EveryNameFitsItsButtonInEveryLanguage) {
    // Added after SetUp, so its button first appears with the refresh inside the loop. Its longer
    // name is there to put the shrinking to work.
    FeaturePanel::Add({"btnLong", "Achievements", "", [] {}, {}});
    // Taken before any language switch as the measure for all later sizes. If it were 20, a label
    // could be set anywhere above 12 and up to 20.
    const float templateSize = Child("btnOne", "Label")->GetComponent<engine::Text>()->fontSize;
    bool shrunk = false;
    for (const std::string& language : engine::Localization::GetAllLanguages()) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage(language));
        view->Refresh();
        Frames(2);
        const std::pair<const char*, const char*> buttons[] = {
            {"btnOne", "Settings"}, {"btnTwo", "Boost"}, {"btnThree", "Income"}, {"btnLong", "Achievements"}};
        for (const auto& [name, term] : buttons) {
            SCOPED_TRACE(name);
            auto* label = Child(name, "Label")->GetComponent<engine::Text>();
            const float room = Child(name, "Label")->GetComponent<engine::RectTransform>()->rect().width();
            EXPECT_EQ(label->text(), engine::Localization::Translate(term))
                << "relabelled in the new language";
            // Half a unit of slack keeps rounding in the text measurement from failing a label
            // that just fits.
            EXPECT_LE(label->preferredWidth(), room + 0.5f) << label->text();
            EXPECT_EQ(label->lineCount(), 1);
            EXPECT_LE(label->fontSize, templateSize);
            EXPECT_GT(label->fontSize, 0.6f * templateSize) << "still readable";
            shrunk = shrunk || label->fontSize < templateSize;
        }
    }
    // Without this the test would also pass if no name ever needed a smaller size, and the
    // shrinking would go unchecked.
    EXPECT_TRUE(shrunk) << "some name is wider than its button at the template's size";
    // The language is global state, so it is put back for the tests that run after this one in the
    // same process.
    engine::Localization::SetCurrentLanguage(std::string(engine::Localization::kStartLanguage));
}

TEST_P(FeaturePanelViewTest, RedPointCountsCompletableItemsAndHidesAtZero) {
    EXPECT_TRUE(Child("btnOne", "RedPoint")->activeInHierarchy());
    EXPECT_EQ(Child("btnOne", "RedPoint/Text")->GetComponent<engine::Text>()->text(), "2");
    EXPECT_FALSE(Child("btnTwo", "RedPoint")->activeSelf()) << "no count given";
    EXPECT_FALSE(Child("btnThree", "RedPoint")->activeSelf()) << "a count of 0";
    ready = 7;
    // At sixty frames a second, 31 frames last about 0.52 seconds, just past the half-second
    // refresh interval. No refresh is forced, so this also checks that the panel updates by
    // itself.
    Frames(31);  // the next refresh, at most half a second later
    EXPECT_EQ(Child("btnOne", "RedPoint/Text")->GetComponent<engine::Text>()->text(), "7");
    ready = 0;
    Frames(31);
    EXPECT_FALSE(Child("btnOne", "RedPoint")->activeSelf());
}

TEST_P(FeaturePanelViewTest, TappingAButtonOpensItsEntry) {
    ASSERT_TRUE(mouse.ClickOn(RectOf("btnTwo")));
    ASSERT_TRUE(mouse.ClickOn(RectOf("btnThree")));
    // Comparing the whole list also proves that neither click reached the first entry or ran an
    // action twice.
    EXPECT_EQ(opened, (std::vector<std::string>{"two", "three"}));
}

// Nothing else the main window draws lies under a panel button: not the top bar, the buffs, the
// shortcuts on the right or the bottom row.
TEST_P(FeaturePanelViewTest, ButtonsCoverNothingElseOfTheMainWindow) {
    // Every subsystem switched on, and the ball chip shown as after the first laps.
    for (const char* name : {"btnFour", "btnFive", "btnSix"})
        FeaturePanel::Add({name, "Income", "", [] {}, {}});
    window->mMainRightView->btnDeputy->gameObject().SetActive(true);
    view->Refresh();
    Frames(2);
    for (const char* name : {"btnOne", "btnTwo", "btnThree", "btnFour", "btnFive", "btnSix"}) {
        const engine::UiRect button = RectOf(name)->screenRect();
        EXPECT_GE(button.min.x, 0.f);
        EXPECT_GE(button.min.y, 0.f);
        EXPECT_LE(button.max.y, static_cast<float>(GetParam().height));
        for (const auto* graphic : window->gameObject().GetComponentsInChildren<engine::Graphic>()) {
            // Leaves out the panel's own graphics; each button would otherwise overlap itself and
            // fail.
            if (graphic->gameObject().transform().IsChildOf(&view->transform())) continue;
            const auto* rect = graphic->gameObject().GetComponent<engine::RectTransform>();
            // A graphic without a rectangle or without width takes up no room on the screen, so it
            // cannot be covered.
            if (!rect || rect->screenRect().width() <= 0.f) continue;
            EXPECT_FALSE(rect->screenRect().Overlaps(button))
                << name << " covers " << graphic->gameObject().name;
        }
    }
}

// On a tall screen the top right holds the coin window and the board spans the width: the row
// stands on the bottom panel, and the board's room ends above it.
TEST_P(FeaturePanelViewTest, OnATallScreenTheRowStandsOnTheBottomPanelBelowTheBoard) {
    // Of the two sizes only 720x1280 goes on; 1280x720 is reported as skipped, not as passed.
    if (GetParam().height < GetParam().width) GTEST_SKIP() << "rows left of the board on a wide screen";
    const std::optional<BoardScreenArea> room = MainWindow::FreeRoomForBoard();
    ASSERT_TRUE(room.has_value());
    const float bottomTop =
        engine::RectTransform::Of(window->_mMainBottomView->transform())->screenRect().max.y;
    for (const char* name : {"btnOne", "btnTwo", "btnThree"}) {
        const engine::UiRect button = RectOf(name)->screenRect();
        // Screen y grows upwards: the button's lower edge lies above the top of the bottom panel,
        // and its upper edge may at most touch the lower edge of the board's room.
        EXPECT_GT(button.min.y, bottomTop) << name;
        EXPECT_LE(button.max.y, room->free.min.y) << name << " lies in the board's room";
    }
}

TEST_P(FeaturePanelViewTest, WithoutEntriesNothingShows) {
    FeaturePanel::Clear();
    view->Refresh();
    EXPECT_EQ(view->ButtonCount(), 0u);
    // The button count drops with the refresh itself, while the child objects are given one frame
    // to leave the tree.
    Frames(1);
    EXPECT_EQ(view->transform().childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, FeaturePanelViewTest,
                         ::testing::Values(ScreenSize{1280, 720}, ScreenSize{720, 1280}),
                         [](const auto& info) {
                             // Names each instance after its size, such as 1280x720. Test names
                             // may hold only letters, digits and underscores, which is why an x
                             // joins the numbers.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Kiln::test
