/*
 * Drives the window manager by name and by class, and checks the outcome through the journal, the
 * list of open names and the windows' own state. Where a test cares about one step only, it notes
 * the journal length first and compares the entries added since. Windows without an animation
 * finish opening and closing inside the call; those with one need frames before their last hook,
 * though the manager already counts them as open or closed.
 */
#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "ui/framework/WindowFixture.h"

namespace Brisk::test {
namespace {

using Names = std::vector<std::string>;

class WindowMgrTest : public WindowFixture {};

TEST_F(WindowMgrTest, OpenAndCloseRunTheHooksAdsAndMessagesInOrder) {
    AddWindow("Popup", Info({{"mask", true}}));
    Mgr().OpenWindow<Popup>();
    // Without an animation OnOpen runs inside the open, before the mask and the message.
    EXPECT_EQ(Journal(), (Names{"Popup.InitCtrl", "Popup.OnPreOpen", "Popup.InitMsg", "Popup.OnOpen",
                                "ad:func_open", "open:Popup"}));
    EXPECT_NE(Popup::Instance()->mask, nullptr);
    EXPECT_TRUE(Popup::Instance()->gameObject().activeSelf());

    const std::size_t mark = Journal().size();
    Popup::Instance()->CloseWindow();
    // OnClose precedes the ad and the message only because no close animation is set. With one,
    // "close:Popup" is sent first and OnClose follows when the animation ends.
    EXPECT_EQ(Since(mark),
              (Names{"Popup.ClearMsg", "Popup.OnPreClose", "Popup.OnClose", "ad:func_close", "close:Popup"}));
    EXPECT_EQ(Popup::Instance()->mask, nullptr);
    EXPECT_FALSE(Popup::Instance()->gameObject().activeSelf());
    EXPECT_EQ(Mgr().OpenCount(), 0);
}

TEST_F(WindowMgrTest, AnOpenAnimationDelaysOnOpenUntilItEnds) {
    AddWindow("Popup", Info({{"openAnimType", "Scale"}, {"animTime", 0.3}, {"mask", true}}));
    Popup::OpenWindow();
    EXPECT_EQ(Journal(),
              (Names{"Popup.InitCtrl", "Popup.OnPreOpen", "Popup.InitMsg", "ad:func_open", "open:Popup"}));
    Seconds(0.25f);
    // 15 frames are 0.25 s of the 0.3 s animation, so nothing may have joined the five entries
    // above.
    EXPECT_EQ(Journal().size(), 5u);
    Seconds(0.1f);
    // Six more frames reach 0.35 s. By now the mask is lent, so the entry carries "(mask)", unlike
    // an open without animation.
    EXPECT_EQ(Journal().back(), "Popup.OnOpen(mask)");
}

TEST_F(WindowMgrTest, RepeatedAndPointlessRequestsDoNothing) {
    AddWindow("Popup", Info({}));
    AddWindow("Sheet", Info({}));
    Mgr().OpenWindow("Popup");
    Mgr().OpenWindow("Sheet");
    const std::size_t mark = Journal().size();

    Mgr().OpenWindow("Popup");  // already open: no reordering, hooks, message or ad
    EXPECT_EQ(Since(mark), Names{});
    EXPECT_EQ(Mgr().mOpenWinNames, (Names{"Popup", "Sheet"}));
    // Both windows sit on the same canvas, so a second open that raised Popup would put its index
    // above Sheet's.
    EXPECT_LT(Popup::Instance()->transform().GetSiblingIndex(),
              Sheet::Instance()->transform().GetSiblingIndex());

    Mgr().CloseWindow("Popup");
    const std::size_t closed = Journal().size();
    Mgr().CloseWindow("Popup");
    EXPECT_EQ(Journal().size(), closed);

    // Closing a window never made makes it, hidden, and says nothing else.
    AddWindow("Panel", Info({}));
    // InitCtrl belongs to making a window, not to opening it, so it is the one hook that a close
    // request can cause here.
    Mgr().CloseWindow<Panel>();
    EXPECT_EQ(Since(closed), Names{"Panel.InitCtrl"});
    ASSERT_NE(Panel::Instance(), nullptr);
    EXPECT_FALSE(Panel::Instance()->gameObject().activeSelf());
    EXPECT_FALSE(Panel::Instance()->hasOpen);
    EXPECT_EQ(Mgr().mOpenWinNames, Names{"Sheet"});
}

TEST_F(WindowMgrTest, OnlyTheLoadingAndTipWindowsSkipTheSceneAds) {
    struct Case {
        const char* name;
        bool ads;
    };
    const Case cases[] = {{"Popup", true}, {"LoadingWindow", false}, {"MsgTipWindow", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddWindow(c.name, Info({}));
        // The second round uses the window made in the first, which shows that the ads follow each
        // open and close and not the making of the window.
        for (int round = 0; round < 2; ++round) {
            const std::size_t mark = Journal().size();
            Mgr().OpenWindow(c.name);
            Mgr().CloseWindow(c.name);
            const Names seen = Since(mark);
            const Names expected = c.ads ? Names{"ad:func_open", "ad:func_close"} : Names{};
            Names ads;
            // Hooks and window messages are dropped here; the ads keep their order, so the open ad
            // must still come before the close ad.
            std::copy_if(seen.begin(), seen.end(), std::back_inserter(ads),
                         [](const std::string& s) { return s.starts_with("ad:"); });
            EXPECT_EQ(ads, expected);
        }
    }
}

TEST_F(WindowMgrTest, AMissingTemplateIsReportedOnceAndNeverCountsAsOpen) {
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i)
        Mgr().OpenWindow("Nowhere");
    Mgr().CloseWindow("Nowhere");
    // Compares the whole text and counts errors only, so a longer message containing the same
    // words does not match.
    auto count = [&](const std::string& text) {
        return std::count_if(log.Lines().begin(), log.Lines().end(), [&](const auto& l) {
            return l.type == engine::LogType::Error && l.text == text;
        });
    };
    EXPECT_EQ(count("无法获得窗口Nowhere资源！"), 1);
    // Three opens and one close each find no window, while the failed load above is reported on
    // the first try only.
    EXPECT_EQ(count("open window fail window is null Nowhere"), 4);
    EXPECT_EQ(Mgr().OpenCount(), 0);
    EXPECT_FALSE(Mgr().IsOpen("Nowhere"));
    // The history records open requests, even failed ones; the close adds nothing to it.
    EXPECT_EQ(Mgr().OpenHistory(), (Names{"Nowhere", "Nowhere", "Nowhere"}));
    EXPECT_EQ(Journal(), Names{});

    // This template exists and has its WindowInfo but no window component, so it fails with a
    // different error from the missing template.
    AddWindow("Shell", Info({}), false);
    EXPECT_EQ(Mgr().GetWindow("Shell"), nullptr);
    EXPECT_EQ(count("预制上没有挂对应的脚本:Shell"), 1);
}

TEST_F(WindowMgrTest, AGroupClosesItsOpenMembersBeforeTheNewOneOpens) {
    AddWindow("Popup", Info({{"group", 3}, {"closeAnimType", "Scale"}}));
    AddWindow("Sheet", Info({{"group", 3}}));
    AddWindow("Panel", Info({}));
    AddWindow("Drawer", Info({{"group", 3}}));
    Mgr().OpenWindow("Popup");
    Mgr().OpenWindow("Panel");
    std::size_t mark = Journal().size();
    Mgr().OpenWindow("Sheet");
    Names seen = Since(mark);
    // Gives the index of the first match, or the size of the list when there is none. It holds
    // seen by reference, so it searches the new entries after seen is assigned again below.
    auto at = [&seen](const char* entry) {
        return std::find(seen.begin(), seen.end(), entry) - seen.begin();
    };
    EXPECT_LT(at("close:Popup"), at("Sheet.OnPreOpen"));
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Popup.OnClose"), 0) << "its close animation plays";
    // Popup leaves the open list as soon as it is told to close, even though its animation is
    // still playing.
    EXPECT_EQ(Mgr().mOpenWinNames, (Names{"Panel", "Sheet"}));

    // A member can join its group while open; then several close, in the order they opened.
    Seconds(0.4f);
    // With group 0 Popup can open without closing Sheet. Back in group 3, both are open members at
    // once, a state that opening alone never reaches.
    Popup::Instance()->windowInfo()->group = 0;
    Mgr().OpenWindow("Popup");
    Popup::Instance()->windowInfo()->group = 3;
    mark = Journal().size();
    Mgr().OpenWindow("Drawer");
    seen = Since(mark);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "Panel.ClearMsg"), 0) << "group 0 never closes";
    EXPECT_EQ(Mgr().mOpenWinNames, (Names{"Panel", "Drawer"}));
    // Sheet was opened before Popup this time, so it must be closed first.
    EXPECT_LT(at("close:Sheet"), at("close:Popup"));
    EXPECT_LT(at("close:Popup"), at("Drawer.OnPreOpen"));
    // A missing entry would give an index equal to the size. Together with the two checks above,
    // this proves that all three entries are present.
    EXPECT_LT(at("Drawer.OnPreOpen"), static_cast<std::ptrdiff_t>(seen.size()));
}

TEST_F(WindowMgrTest, CameraControlIsBlockedOnlyByOpenBlockingWindows) {
    // Popup does not set mBlockCtrl, so it shows that blocking is the default; Panel opts out.
    AddWindow("Popup", Info({{"closeAnimType", "Alpha"}, {"animTime", 0.5}}));
    AddWindow("Panel", Info({{"mBlockCtrl", false}}));
    EXPECT_FALSE(Mgr().mBlockCtrl());
    Mgr().OpenWindow("Panel");
    EXPECT_FALSE(Mgr().mBlockCtrl());
    Mgr().OpenWindow("Popup");
    EXPECT_TRUE(Mgr().mBlockCtrl());
    Mgr().CloseWindow("Popup");
    // Still fading out on screen, but closed: it no longer holds the camera.
    EXPECT_TRUE(Popup::Instance()->gameObject().activeSelf());
    // No frame has run since the close, so the 0.5 s fade has hardly begun. The answer must come
    // from the open state, not from what is visible.
    EXPECT_FALSE(Mgr().mBlockCtrl());
}

TEST_F(WindowMgrTest, OnlyOpenWindowsGetTheirFrameUpdate) {
    AddWindow("Popup", Info({}));
    AddWindow("Sheet", Info({}));
    Mgr().OpenWindow("Popup");
    // Makes Sheet without opening it, so that there is a live window for the updates to pass over.
    Mgr().GetWindow("Sheet");
    Mgr().LogicUpdate();
    Mgr().LogicUpdate();
    Mgr().CloseWindow("Popup");
    Mgr().LogicUpdate();
    // Two updates fell while Popup was open; the third came after its close.
    EXPECT_EQ(Popup::Instance()->updates, 2);
    EXPECT_EQ(Sheet::Instance()->updates, 0);
}

TEST_F(WindowMgrTest, TheCatcherBehindTheContentClosesTheWindow) {
    AddWindow("Popup", Info({{"closeOnEmpty", true}}));
    Popup::OpenWindow();
    Popup* popup = Popup::Instance();
    ASSERT_NE(popup->emptyClose, nullptr);
    // The first child is drawn first and so lies behind the content, which keeps the content's own
    // buttons in reach.
    EXPECT_EQ(popup->transform().GetChild(0), &popup->emptyClose->transform());
    EXPECT_EQ(popup->emptyClose->name, "EmptyClose");
    // The UI camera draws one layer only, so the catcher has to share the window's.
    EXPECT_EQ(popup->emptyClose->layer, popup->gameObject().layer);

    auto* button = popup->emptyClose->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    button->Press();
    EXPECT_FALSE(Mgr().IsOpen("Popup"));
    EXPECT_EQ(Journal().back(), "close:Popup");

    // Made once: reopening keeps the one catcher.
    Popup::OpenWindow();
    // The template has no children of its own, so the catcher is the only one, and a second
    // catcher would make two.
    EXPECT_EQ(popup->transform().childCount(), 1);
}

TEST_F(WindowMgrTest, WindowsSitOnTheCanvasOfTheirLayer) {
    struct Case {
        const char* name;
        const char* type;
        // A pointer to member lets the table name a canvas before there is a root to read it from;
        // it is applied to mRoot below.
        engine::Canvas* UIRootTwoD::*canvas;
    };
    const Case cases[] = {{"Popup", "Normal", &UIRootTwoD::normalCanvas},
                          {"Sheet", "Modal", &UIRootTwoD::modalCanvas},
                          {"Panel", "Tips", &UIRootTwoD::tipCanvas},
                          {"Drawer", "System", &UIRootTwoD::systemCanvas}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddWindow(c.name, Info({{"windowType", c.type}}));
        // The parent is checked without opening the window: the layer is already settled when the
        // window is made.
        BaseWindow* window = Mgr().GetWindow(c.name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->transform().parent(), &(mRoot->*c.canvas)->transform());
        EXPECT_EQ(window->gameObject().name, std::string("Win_") + c.name);
    }
}

}  // namespace
}  // namespace Brisk::test
