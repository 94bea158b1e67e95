// The flying object in a whole headless game: its host open from the launch, the wave path of its
// legs, the hover point that always moves, the half minute on screen on the game clock, and every
// way it goes away (the drop game, its window closing, nothing to carry, a new flight announced).
#include <glm/geometric.hpp>

#include <set>
#include <string>
#include <vector>

#include "data/DataMgr.h"
#include "economy/FactoryDataMgr.h"
#include "economy/FactoryInfo.h"
#include "engine/core/Time.h"
#include "framework/messages/Send.h"
#include "meta/FlyMgr.h"
#include "ui/FlyRewardView.h"
#include "ui/FlyWrapperWindow.h"
#include "ui/windows/SmallWindowsFixture.h"
#include "world/Factory.h"
#include "world/GameViewMgr.h"

namespace Kiln::test {
namespace {

using engine::Vec3;

class FlyRewardViewTest : public SmallWindowsTest {
protected:
    FlyRewardView& view() { return *FlyWrapperWindow::Instance()->flyRewardProxy; }
    static FlyMgr& fly() { return *FlyMgr::Instance(); }
    bool OnScreen() { return view().gameObject().activeSelf(); }
    /// Where the object is, relative to the anchor.
    Vec3 Place() { return view().FixedPos(view().transform().position(), true); }
    void Seconds(double s) { mGame.RunSeconds(s); }
    static void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
        EXPECT_LT(glm::distance(a, b), eps) << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x
                                            << ", " << b.y << ", " << b.z << ")";
    }
    /// The names of the models shown now.
    std::vector<std::string> ShownModels() {
        std::vector<std::string> names;
        for (engine::Transform* model : view().rewardModelList)
            if (model->gameObject().activeSelf()) names.push_back(model->gameObject().name);
        return names;
    }
};

TEST_F(FlyRewardViewTest, TheLaunchOpensTheHostAndAFlightShowsTheModelOfItsKind) {
    ASSERT_TRUE(IsOpen("FlyWrapperWindow"));
    ASSERT_NE(FlyWrapperWindow::Instance()->flyRewardProxy, nullptr);
    EXPECT_EQ(view().rewardModelList.size(), 5u);
    EXPECT_FALSE(OnScreen());
    std::set<FlyRewardType> kinds;
    for (int flight = 0; flight < 12; ++flight) {
        fly().OpenFly();
        ASSERT_TRUE(OnScreen());
        ExpectNear(Place(), view().spawnPos);
        EXPECT_EQ(ShownModels(), std::vector<std::string>{FlyRewardTypeName(view().curRewardType)});
        kinds.insert(view().curRewardType);
        Frames(1);
    }
    // The shipped list with nothing running: any of its four kinds.
    EXPECT_EQ(kinds.size(), 4u);
    EXPECT_EQ(kinds.count(FlyRewardType::AutoCollect), 0u);
}

TEST_F(FlyRewardViewTest, ALegIsAWaveAtTheScaledStartHeightEndingExactlyAtItsEnd) {
    struct Case {
        const char* what;
        Vec3 start, end;
    };
    const Case cases[] = {
        {"entry point to the upper hover point", {4, 0, 0}, {2, 3, 0}},
        {"across to the other side, downwards", {2, 3, 0}, {-2, -3, 0}},
        {"from below the anchor", {-2, -3, 0}, {0, 0, 0}},
        {"out to the exit on the left", {-2, 3, 0}, {-4, 0, 0}},
        {"a start off the plane keeps its depth only in the first point", {1, 2, 5}, {3, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vec3> world = view().GetMovePath(c.start, c.end, 5);
        ASSERT_EQ(world.size(), 5u);
        std::vector<Vec3> p;
        for (const Vec3& w : world)
            p.push_back(view().FixedPos(w, true));
        ExpectNear(p[0], {c.start.x, 1.2f * c.start.y, c.start.z});
        for (int i = 1; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(p[i].x, c.start.x + static_cast<float>(i) * (c.end.x - c.start.x) / 5.f, 1e-4f);
            const float wave = p[i].y - 1.2f * c.start.y;
            if (i % 2 == 1) {
                EXPECT_GE(wave, 0.05f - 1e-4f);
                EXPECT_LE(wave, 0.15f + 1e-4f);
            } else {
                EXPECT_GE(wave, -0.15f - 1e-4f);
                EXPECT_LE(wave, -0.05f + 1e-4f);
            }
            EXPECT_NEAR(p[i].z, 0.f, 1e-4f);
        }
        ExpectNear(p[4], c.end);
    }
}

TEST_F(FlyRewardViewTest, TheHoverPointAlwaysMovesToOneOfTheOthers) {
    FlyRewardView& v = view();
    std::set<std::pair<float, float>> seen;
    for (int i = 0; i < 300; ++i) {
        const Vec3 before = v.repePos;
        v.RandomPos();
        ASSERT_GT(glm::distance(before, v.repePos), 0.f) << "pick " << i;
        seen.insert({v.repePos.x, v.repePos.y});
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(FlyRewardViewTest, AListWithNoOtherPointKeepsTheCurrentOne) {
    struct Case {
        const char* what;
        std::vector<Vec3> list;
        Vec3 current, expected;
    };
    const Case cases[] = {
        {"one point, the current one", {{2, 3, 0}}, {2, 3, 0}, {2, 3, 0}},
        {"only equal points", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}, {0, 0, 0}, {0, 0, 0}},
        {"no points", {}, {2, -3, 0}, {2, -3, 0}},
        {"one point elsewhere", {{2, -3, 0}}, {2, 3, 0}, {2, -3, 0}},
        {"copies of the current one and one other", {{1, 1, 0}, {2, 3, 0}, {1, 1, 0}}, {1, 1, 0}, {2, 3, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view().posList = c.list;
        view().repePos = c.current;
        view().RandomPos();
        ExpectNear(view().repePos, c.expected, 0.f + 1e-6f);
    }
}

// Legs start 2, 9, 16 and 23 s after the object appeared, move for 4 s and rest for 3 s on
// alternate sides; the exit starts at 30 s of game time and takes 2 s, whatever the time scale.
TEST_F(FlyRewardViewTest, ItHoversOnAlternateSidesAndLeavesHalfAMinuteAfterAppearing) {
    for (const float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        fly().OpenFly();
        const double start = engine::Time::GameTime();
        auto until = [&](double gameSeconds) {
            while (engine::Time::GameTime() - start < gameSeconds)
                Frames(1);
        };
        for (int leg = 1; leg <= 4; ++leg) {
            SCOPED_TRACE(leg);
            until(2.0 + 7.0 * (leg - 1) + 4.5);
            const Vec3 resting = Place();
            EXPECT_EQ(view().dir, leg % 2 == 1 ? -1 : 1);
            ExpectNear(resting, {view().repePos.x * static_cast<float>(view().dir), view().repePos.y, 0.f});
            until(2.0 + 7.0 * (leg - 1) + 6.8);
            ExpectNear(Place(), resting);
        }
        until(29.9);
        EXPECT_FALSE(view().isRecycle);
        until(30.1);
        EXPECT_TRUE(view().isRecycle);
        until(31.9);
        EXPECT_TRUE(fly().IsShowFly()) << "cleared before the exit flight ended";
        EXPECT_TRUE(OnScreen());
        until(32.1);
        EXPECT_FALSE(fly().IsShowFly());
        EXPECT_FALSE(OnScreen());
        ExpectNear(Place(), {view().spawnPos.x * static_cast<float>(view().dir), 0.f, 0.f});
    }
    engine::Time::SetTimeScale(1.f);
}

TEST_F(FlyRewardViewTest, AFlightAnnouncedDuringOneStartsOverWithASingleChain) {
    fly().OpenFly();
    Seconds(10.0);  // in its second leg, the third one pending
    fly().OpenFly();
    ExpectNear(Place(), view().spawnPos);
    Seconds(6.3);
    const Vec3 resting = Place();
    // A leftover chain would start its next leg 6 s after the new announcement.
    for (int i = 0; i < 8; ++i) {
        Seconds(0.3);
        ExpectNear(Place(), resting);
    }
}

TEST_F(FlyRewardViewTest, EnteringTheDropGameHidesIt) {
    fly().OpenFly();
    Seconds(5.0);
    FactoryDataMgr::Instance()->CurFactoryInfo()->EnterDeputyGamePlay();
    Frames(1);
    EXPECT_FALSE(OnScreen());
    EXPECT_FALSE(fly().IsShowFly());
    // Back on the board the minute starts again from where it stood.
    auto* views = mGame.launch()->gameObject().GetComponent<GameViewMgr>();
    views->mCurFacView->EnterMainGamePlay();
    Seconds(60.1);
    EXPECT_TRUE(OnScreen());
}

TEST_F(FlyRewardViewTest, ClosingTheHostEndsTheFlightAndTheMinuteRunsAgain) {
    fly().OpenFly();
    Seconds(3.0);
    Brisk::WindowMgr::Instance().CloseWindow("FlyWrapperWindow");
    EXPECT_FALSE(OnScreen());
    EXPECT_FALSE(fly().IsShowFly());
    Seconds(2.0);
    EXPECT_NEAR(fly().curShowFlyTime, 2.f, 0.1f);
}

TEST_F(FlyRewardViewTest, AnObjectWithNothingToCarryEndsTheFlight) {
    // The list empties between the announcement and the object: nothing to show.
    fly().SetIsShowFly(true);
    DataMgr::Instance()->FlyRewardTypes = {};
    Brisk::Send::SendMsg(Brisk::SendType::ShowFlyReward);
    EXPECT_FALSE(OnScreen());
    EXPECT_FALSE(fly().IsShowFly());
}

}  // namespace
}  // namespace Kiln::test
