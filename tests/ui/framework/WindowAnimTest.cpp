/*
 * Runs windows through timed open and close animations and checks pose, hooks and masks as frames
 * pass. OpenWindow or CloseWindow starts an animation, Seconds() steps the engine by whole frames,
 * and the journal shows when OnOpen or OnClose finally fires. Game time is frozen, so progress can
 * come only from real time. The mask tests also watch maskItemViewList to see whether a mask was
 * reused or newly made.
 */
#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "ui/MaskItemView.h"
#include "ui/framework/WindowFixture.h"

namespace Brisk::test {
namespace {

using Names = std::vector<std::string>;

/// Game time stands still: window animations must run on real time all the same.
class WindowAnimTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        // Must come after the base SetUp, which resets Time and would run over a scale set
        // earlier.
        engine::Time::SetTimeScale(0.f);
    }
    // Matches whole entries: "Popup.OnOpen" does not count "Popup.OnOpen(mask)", so a test must
    // ask for the form that fits its mask setting.
    static std::size_t Count(const std::string& entry) {
        return static_cast<std::size_t>(std::count(Journal().begin(), Journal().end(), entry));
    }
};

struct Pose {
    engine::Vec3 pos;
    float scale;
    float alpha;
};

// Gives a three-number array in x, y, z order, so {0, -800, 0} becomes [0, -800, 0], the form in
// which the defaultPos field is passed below.
Json::Value Vec3Json(engine::Vec3 v) {
    Json::Value a(Json::arrayValue);
    for (int i = 0; i < 3; ++i)
        a.append(v[i]);
    return a;
}

// Only the x scale is read, so a pose stands for a window scaled evenly on its axes. The window
// must already have its canvasGroup.
Pose PoseOf(BaseWindow& w) {
    return {w.transform().localPosition(), w.transform().localScale().x, w.canvasGroup->alpha};
}

TEST_F(WindowAnimTest, EachAnimationRunsOnRealTimeFromItsStartToItsEnd) {
    // The two positions differ only in y, which is why the checks below look at no other axis.
    const engine::Vec3 openPos{0.f, 0.f, 0.f}, defaultPos{0.f, -800.f, 0.f};
    struct Case {
        const char* type;
        Pose closedEnd;  // where a close leaves the window
    };
    const Case cases[] = {
        {"Position", {defaultPos, 1.f, 1.f}},
        {"Scale", {openPos, 0.f, 1.f}},
        {"Alpha", {openPos, 1.f, 0.f}},
        {"ScaleAndAlpha", {openPos, 0.f, 0.f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::Time::SetTimeScale(0.f);
        // Each case needs a window built from its own animation types. A new manager drops the
        // "Popup" of the case before, and the cleared journal lets the counts start at zero.
        WindowMgr::DestroyInstance();
        Journal().clear();
        AddWindow("Popup", Info({{"openAnimType", c.type},
                                 {"closeAnimType", c.type},
                                 {"animTime", 0.4},
                                 {"defaultPos", Vec3Json(defaultPos)}}));
        Popup* popup = Popup::Instance();
        ASSERT_NE(popup, nullptr);
        Popup::OpenWindow();
        // 0.2 s is 12 frames of 1/60 s, half of the 0.4 s animation.
        Seconds(0.2f);
        const Pose mid = PoseOf(*popup);
        const bool moving = mid.pos.y > defaultPos.y && mid.pos.y < 0.f;
        const bool scaling = mid.scale > 0.f && mid.scale < 1.f;
        const bool fading = mid.alpha > 0.f && mid.alpha < 1.f;
        // One of the three is enough, because a type animates only some of the values: "Position"
        // leaves scale and alpha at 1.
        EXPECT_TRUE(moving || scaling || fading) << "halfway nothing is between its start and end";
        EXPECT_EQ(Count("Popup.OnOpen"), 0u);
        // 15 more frames make 27, or 0.45 s, just past the end of the animation.
        Seconds(0.25f);
        EXPECT_EQ(Count("Popup.OnOpen"), 1u);
        const Pose open = PoseOf(*popup);
        EXPECT_FLOAT_EQ(open.pos.y, openPos.y);
        EXPECT_FLOAT_EQ(open.scale, 1.f);
        EXPECT_FLOAT_EQ(open.alpha, 1.f);

        Popup::Instance()->CloseWindow();
        Seconds(0.2f);
        EXPECT_TRUE(popup->gameObject().activeSelf()) << "visible while it closes";
        EXPECT_EQ(Count("Popup.OnClose"), 0u);
        Seconds(0.25f);
        EXPECT_EQ(Count("Popup.OnClose"), 1u);
        EXPECT_FALSE(popup->gameObject().activeSelf());
        const Pose closed = PoseOf(*popup);
        // Values that the type does not animate must stay as they were when open, so "Alpha" ends
        // at scale 1 and alpha 0.
        EXPECT_FLOAT_EQ(closed.pos.y, c.closedEnd.pos.y);
        EXPECT_FLOAT_EQ(closed.scale, c.closedEnd.scale);
        EXPECT_FLOAT_EQ(closed.alpha, c.closedEnd.alpha);
    }
}

TEST_F(WindowAnimTest, CustomAnimationsAreReportedAndActAtOnce) {
    engine::LogCapture log;
    AddWindow("Popup", Info({{"openAnimType", "Custom"}, {"closeAnimType", "Custom"}}));
    Popup::OpenWindow();
    EXPECT_EQ(Count("Popup.OnOpen"), 1u);
    Popup::Instance()->CloseWindow();
    EXPECT_EQ(Count("Popup.OnClose"), 1u);
    // One error for the open and one for the close. No frame runs in this test, so both hooks
    // fired inside the calls.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "未实现"));
}

TEST_F(WindowAnimTest, ReopeningDuringTheCloseAnimationCancelsTheClose) {
    AddWindow("Popup", Info({{"openAnimType", "ScaleAndAlpha"},
                             {"closeAnimType", "ScaleAndAlpha"},
                             {"animTime", 0.4},
                             {"mask", true}}));
    Popup::OpenWindow();
    Seconds(0.5f);
    Popup* popup = Popup::Instance();
    MaskItemView* firstMask = popup->mask;
    ASSERT_NE(firstMask, nullptr);

    popup->CloseWindow();
    // Six frames, a quarter of the close, so it is still running when the window opens again.
    Seconds(0.1f);
    Popup::OpenWindow();
    // Long enough for the new 0.4 s open and for the 0.3 s the old close had left; a close still
    // alive would show up in the checks below.
    Seconds(1.f);
    EXPECT_EQ(Count("Popup.OnClose"), 0u) << "the killed close never completes";
    // Both opens ended with the mask already lent, hence the "(mask)" form.
    EXPECT_EQ(Count("Popup.OnOpen(mask)"), 2u);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    // Neither half of the close (scale or fade) keeps running against the open.
    EXPECT_FLOAT_EQ(popup->transform().localScale().x, 1.f);
    EXPECT_FLOAT_EQ(popup->canvasGroup->alpha, 1.f);
    ASSERT_NE(popup->mask, nullptr);
    EXPECT_EQ(popup->mask->State, UIMaskState::Use);
    EXPECT_TRUE(popup->mask->ItemGO()->activeSelf());
    EXPECT_EQ(Mgr().maskItemViewList.size(), 1u) << "the old mask went back to the pool and came out again";
}

TEST_F(WindowAnimTest, MasksAreLentBehindTheirWindowAndReused) {
    // All three share the Modal layer and so one parent, which makes their sibling indices
    // comparable.
    for (const char* name : {"Popup", "Sheet", "Panel"})
        AddWindow(name, Info({{"windowType", "Modal"}, {"mask", true}}));
    Mgr().OpenWindow("Popup");
    Mgr().OpenWindow("Sheet");
    Popup* popup = Popup::Instance();
    Sheet* sheet = Sheet::Instance();
    ASSERT_NE(popup->mask, nullptr);
    ASSERT_NE(sheet->mask, nullptr);
    EXPECT_NE(popup->mask->ItemGO(), sheet->mask->ItemGO());
    for (BaseWindow* w : {static_cast<BaseWindow*>(popup), static_cast<BaseWindow*>(sheet)}) {
        engine::Transform& maskTR = w->mask->ItemGO()->transform();
        EXPECT_EQ(maskTR.parent(), w->transform().parent());
        EXPECT_EQ(maskTR.GetSiblingIndex() + 1, w->transform().GetSiblingIndex()) << "directly behind";
        EXPECT_EQ(w->mask->ItemGO()->name, "Mask");
    }

    // Kept aside because closing takes the mask away from the window.
    MaskItemView* freed = popup->mask;
    Mgr().CloseWindow("Popup");
    EXPECT_EQ(freed->State, UIMaskState::None);
    EXPECT_FALSE(freed->ItemGO()->activeSelf());

    Mgr().OpenWindow("Panel");
    EXPECT_EQ(Panel::Instance()->mask, freed) << "a free mask is reused before a new one is made";
    // Two masks were the most in use at once, so opening a third window adds none.
    EXPECT_EQ(Mgr().maskItemViewList.size(), 2u);
    engine::Transform& panelTR = Panel::Instance()->transform();
    // The reused mask must also move: it lay behind Popup and now belongs directly behind Panel.
    EXPECT_EQ(freed->ItemGO()->transform().GetSiblingIndex() + 1, panelTR.GetSiblingIndex());
}

}  // namespace
}  // namespace Brisk::test
