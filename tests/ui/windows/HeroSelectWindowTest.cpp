/*
 * Exercises the window that offers up to three hero models to choose from, and the helper that
 * shows one turning model in a rectangle. Opening gives each name a view with a pooled model and
 * picks a default; a tap or a re-roll after a watched video moves the pick. OK then broadcasts
 * level and pick as an event, and the models go back to the pool, where they are inactive but
 * still exist. The window tests share its single instance and drive it mostly by pressing buttons
 * and running frames.
 */
#include <set>
#include <string>
#include <vector>

#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/ui/RectTransform.h"
#include "framework/messages/EventManager.h"
#include "framework/messages/UIEvents.h"
#include "framework/pool/ObjectPool.h"
#include "ui/HeroSelectWindow.h"
#include "ui/ModelShowView.h"
#include "ui/UiHeroModel.h"
#include "ui/windows/SmallWindowsFixture.h"

namespace Kiln::test {
namespace {

const std::vector<std::string> kThree = {"Kiln/ShowHero/ShowBall_A_1", "Kiln/ShowHero/ShowBall_A_2",
                                         "Kiln/ShowHero/ShowBall_A_3"};

class HeroSelectWindowTest : public SmallWindowsTest {
protected:
    void SetUp() override {
        SmallWindowsTest::SetUp();
        Brisk::PlatformManager::Instance().mScriptedVideoCode = 0;
    }
    // The instance exists before the window is opened, so its views and default index can be read
    // beforehand.
    static HeroSelectWindow& Window() { return *HeroSelectWindow::Instance(); }
    void Open(const std::vector<std::string>& names, int level = 2) {
        Window().OpenWindow(level, names);
        Frames(30);
        ASSERT_TRUE(IsOpen("HeroSelectWindow"));
    }
    // A view counts as selected only when its flag and its visible effect are both on.
    static std::vector<bool> Selected() {
        std::vector<bool> flags;
        for (const ModelShowView* v : Window().mModelShowViews)
            flags.push_back(v->mIsSelected() && v->mSelectedEffect->activeSelf());
        return flags;
    }
};

// One model per name as far as there are views; the template's default is picked.
TEST_F(HeroSelectWindowTest, OpeningShowsAModelPerNameAndPicksTheDefault) {
    // The template's layout is checked first, because the indices expected below rest on three
    // views with the middle one as default.
    ASSERT_EQ(Window().mModelShowViews.size(), 3u);
    ASSERT_EQ(Window().mDefaultIndex, 1);
    LogCapture log;
    Open({kThree[0], kThree[1]});
    EXPECT_NE(Window().mModelShowViews[0]->mModel, nullptr);
    EXPECT_NE(Window().mModelShowViews[1]->mModel, nullptr);
    EXPECT_EQ(Window().mModelShowViews[2]->mModel, nullptr);
    EXPECT_EQ(Window().mSelecteIndex, 1);
    EXPECT_EQ(Selected(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(log.Count("OnSelected 1"), 1);
    // A tap on a choice picks it.
    Window().mModelShowViews[0]->mMainBtn->Press();
    EXPECT_EQ(Window().mSelecteIndex, 0);
    EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
}

// The re-roll picks at random among the choices that show a model, only for a watched video.
TEST_F(HeroSelectWindowTest, ReRollPicksAmongTheShownChoicesForAWatchedVideo) {
    struct Case {
        std::size_t names;
        std::set<int> picks;
    };
    for (const Case& c : {Case{2, {0, 1}}, Case{3, {0, 1, 2}}}) {
        SCOPED_TRACE(c.names);
        Open(std::vector<std::string>(kThree.begin(), kThree.begin() + static_cast<long>(c.names)));
        std::set<int> seen;
        // 40 re-rolls make a missed choice very unlikely: with three equal chances it is about 3 x
        // (2/3)^40, under one in a million. The set comparison also fails if, with two names, the
        // empty third view gets picked.
        for (int i = 0; i < 40; ++i) {
            Window().bntAD->Press();
            Frames(3);
            seen.insert(Window().mSelecteIndex);
        }
        EXPECT_EQ(seen, c.picks);
        Window().btnOK->Press();
        Frames(30);
    }
    Open(kThree);
    Brisk::PlatformManager::Instance().mScriptedVideoCode = 2;
    // Index 2 is not the default, so falling back to the default would show too. A stray random
    // pick could land on 2 by chance, hence ten tries.
    Window().SelectIndex(2);
    for (int i = 0; i < 10; ++i) {
        Window().bntAD->Press();
        Frames(3);
    }
    EXPECT_EQ(Window().mSelecteIndex, 2) << "an unwatched video changes nothing";
}

// OK reports the level and the pick (the registry then adds a hero of that level), gives the
// models back and closes.
TEST_F(HeroSelectWindowTest, OkBroadcastsTheLevelAndThePick) {
    std::vector<std::pair<int, int>> events;
    auto listener = Brisk::EventManager::AddListener<Brisk::UIEventHeroSelected>(
        [&events](const Brisk::UIEventHeroSelected& e) {
            events.push_back({e.mLevel, e.mIndex});
        });
    FactoryInfo& factory = *FactoryDataMgr::Instance()->CurFactoryInfo();
    const int before = factory.GetHeroNumByLevel(3);
    Open(kThree, 3);
    // Kept now because the view forgets its model on OK.
    engine::GameObject* model = Window().mModelShowViews[2]->mModel;
    Window().mModelShowViews[2]->mMainBtn->Press();
    Window().btnOK->Press();
    Frames(30);
    // The listener refers to the local events vector, so it must be gone before the test ends.
    Brisk::EventManager::RemoveListener(listener);
    EXPECT_EQ(events, (std::vector<std::pair<int, int>>{{3, 2}}));
    EXPECT_EQ(factory.GetHeroNumByLevel(3), before + 1);
    EXPECT_FALSE(IsOpen("HeroSelectWindow"));
    for (const ModelShowView* v : Window().mModelShowViews)
        EXPECT_EQ(v->mModel, nullptr);
    EXPECT_FALSE(model->activeSelf()) << "back in the pool";
}

// The final pick pauses the turn at its start; setting it again resumes turning.
TEST_F(HeroSelectWindowTest, TheFinalPickPausesAndResumesTheTurn) {
    Open(kThree);
    ModelShowView& v = *Window().mModelShowViews[0];
    auto angle = [&v] { return v.mModelRotateContainer->localEulerAngles().y; };
    v.SetIsFinalSelected(false);
    EXPECT_NEAR(angle(), v.mStartAngleY, 1e-3f);
    // Frames pass without the angle moving, which tells a pause from a mere reset.
    Frames(30);
    EXPECT_NEAR(angle(), v.mStartAngleY, 1e-3f) << "paused";
    EXPECT_FALSE(v.mFinalSelectEffect->activeSelf());
    v.SetIsFinalSelected(true);
    Frames(30);
    EXPECT_GT(std::abs(angle() - v.mStartAngleY), 1.f) << "turning again";
    EXPECT_TRUE(v.mFinalSelectEffect->activeSelf());
}

using UiHeroModelTest = SmallWindowsTest;

// The turning model of an offer: pooled under a holder that fits it to the container, and a
// new level's model replaces the old one.
TEST_F(UiHeroModelTest, AnOfferModelFitsItsRectAndTurns) {
    engine::RectTransform* container = engine::RectTransform::Create("Slot");
    container->SetSizeDelta({60.f, 90.f});
    container->SetPivot({0.5f, 1.f});  // hung from its top edge, as the add-hero button's holder
    UiHeroModel shown;
    engine::GameObject* first = shown.Show(container->transform(), kThree[0]);
    ASSERT_NE(first, nullptr);
    engine::Transform* holder = first->transform().parent();
    ASSERT_EQ(holder->parent(), &container->transform());
    EXPECT_EQ(holder->uiRect, nullptr) << "a plain holder: the UI draws it as a model";
    EXPECT_NEAR(holder->localScale().x, 60.f / 150.f, 1e-4f) << "the smaller side over the model's 150";
    EXPECT_EQ(first->layer, kUiModelLayer);
    // The pivot is at the middle of the top edge, so the centre is half the height below it: -90 /
    // 2 = -45, with no shift in x.
    EXPECT_EQ(holder->localPosition(), engine::Vec3(0.f, -45.f, 0.f)) << "on the rectangle's centre";
    Frames(30);
    // The container itself turns, and the holder and model with it.
    EXPECT_GT(container->transform().localEulerAngles().y, 1.f);
    // A different name, since the same one could get the returned model back from the pool and
    // make it active again.
    engine::GameObject* second = shown.Show(container->transform(), kThree[1]);
    EXPECT_FALSE(first->activeSelf()) << "the old model went back to the pool";
    EXPECT_EQ(second->transform().parent(), holder) << "one holder, reused";
    shown.Clear();
    EXPECT_FALSE(second->activeSelf());
}

}  // namespace
}  // namespace Kiln::test
