/*
 * Plays taps and drags through an injected pointer and checks what UserDrag makes of them: touch
 * acceleration, speed-up messages and the turn of a stand-alone factory object. Pointer calls only
 * queue events; nothing happens until frames run, one event per frame. Messages are recorded with
 * their game time, so tests can check both how many came and when. The last test drives the
 * pointer alone, without the game.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"
#include "fixtures/GameHarness.h"
#include "framework/messages/Send.h"
#include "world/PointerSource.h"
#include "world/UserDrag.h"

namespace Kiln {
namespace {

// The game ready headless, the player's pointer injected, the speed-up messages recorded.
class UserDragTest : public ::testing::Test {
protected:
    struct Msg {
        Brisk::SendType type;
        bool on;
        double time;
    };

    // The pointer and the recorder go in once the game is ready, and the record is emptied last,
    // so each test starts without messages from the setup.
    void SetUp() override {
        mGame.Launch();
        mGame.RunUntilReady();
        ASSERT_TRUE(mGame.launch()->mIsIninted());
        PointerSource::SetCurrent(&mPointer);
        for (Brisk::SendType type : {Brisk::SendType::ClickSpeedUp, Brisk::SendType::SpeedBoostOpen})
            Brisk::Send::RegisterMsg(
                type, Brisk::BroadcastCallBack::Lambda([this, type](const Brisk::BroadcastArgs& a) {
                    mMsgs.push_back({type, std::any_cast<bool>(a.at(0)), engine::Time::GameTime()});
                }));
        mFactory = &engine::GameObject::Create("Factory")->transform();
        // Away from the origin on purpose: a turn about the world's origin would move the factory
        // and show up in its position.
        mFactory->SetPosition({1.f, 0.f, 0.f});
        UserDrag::Instance()->SetDragTarget(mFactory);
        mMsgs.clear();
    }
    // The pointer is a member of the fixture, so it must not stay current after the test.
    void TearDown() override { PointerSource::SetCurrent(nullptr); }

    void Frames(int n) { mGame.engine().RunFrames(n, test::GameHarness::kDt); }
    int Count(Brisk::SendType type, bool on) const {
        int n = 0;
        for (const Msg& m : mMsgs)
            n += m.type == type && m.on == on;
        return n;
    }
    // Yaw of the factory, from its forward axis (degrees, -180..180).
    float Yaw() const {
        const engine::Vec3 f = mFactory->forward();
        // Forward along +z gives 0 degrees, along +x gives 90.
        return glm::degrees(std::atan2(f.x, f.z));
    }
    // Presses at x, drags by `dx` pixels in `steps` frames and lets go.
    void Drag(float x, float dx, int steps, bool overUI = false) {
        mPointer.Press({x, 300.f}, overUI);
        for (int i = 1; i <= steps; ++i)
            mPointer.MoveTo({x + dx * i / steps, 300.f});
        mPointer.Release();
        // The press, the moves and the release take steps + 2 frames, and one more runs after
        // them. Five steps make 7 events in 8 frames.
        Frames(steps + 3);
    }

    // Declared before the harness, so it is built earlier and destroyed later.
    engine::LogCapture mLog;
    test::GameHarness mGame;
    InjectedPointer mPointer;
    std::vector<Msg> mMsgs;
    engine::Transform* mFactory = nullptr;
};

TEST_F(UserDragTest, TapStartsTheSpeedUpAndItEndsOneSecondAfterTheLastTap) {
    double lastTap = 0;
    for (int i = 0; i < 4; ++i) {  // a tap every half second
        mPointer.Tap({640.f, 360.f});
        // One frame lets the press be read. The other 29 complete the half second, which is
        // shorter than the speed-up's one second, so the next tap arrives while it still runs.
        Frames(1);
        lastTap = engine::Time::GameTime();
        EXPECT_FLOAT_EQ(DataMgr::Instance()->mTouchAcc, DataMgr::Instance()->Touch_MaxAcc);
        Frames(29);
    }
    EXPECT_EQ(Count(Brisk::SendType::ClickSpeedUp, true), 1) << "repeated taps keep one speed-up";
    EXPECT_EQ(Count(Brisk::SendType::ClickSpeedUp, false), 0);
    mGame.RunSeconds(1.0);
    ASSERT_EQ(Count(Brisk::SendType::ClickSpeedUp, false), 1);
    // The end must be the last message recorded. Two frames of slack cover the steps in which time
    // advances.
    EXPECT_NEAR(mMsgs.back().time - lastTap, 1.0, 2 * test::GameHarness::kDt);
    EXPECT_FALSE(UserDrag::Instance()->mIsAcc);
    EXPECT_EQ(Count(Brisk::SendType::SpeedBoostOpen, true), 0);
}

TEST_F(UserDragTest, DuringABoostTapsSendNoSpeedUpButStillAccelerate) {
    DataMgr::Instance()->OpenBoost();
    // Drops whatever opening the boost sent, so that the record shows only what the tap causes.
    mMsgs.clear();
    mPointer.Tap({640.f, 360.f});
    Frames(1);
    EXPECT_FLOAT_EQ(DataMgr::Instance()->mTouchAcc, DataMgr::Instance()->Touch_MaxAcc);
    mGame.RunSeconds(1.5);
    EXPECT_TRUE(mMsgs.empty());
}

TEST_F(UserDragTest, ABoostOpenedDuringTheSpeedUpShowsAgainWhenItEnds) {
    mPointer.Tap({640.f, 360.f});
    Frames(2);
    DataMgr::Instance()->OpenBoost();
    // Cleared after the boost opens, so the one SpeedBoostOpen counted below comes from the end of
    // the speed-up and not from the opening itself.
    mMsgs.clear();
    mGame.RunSeconds(1.5);
    EXPECT_EQ(Count(Brisk::SendType::ClickSpeedUp, false), 1);
    EXPECT_EQ(Count(Brisk::SendType::SpeedBoostOpen, true), 1);
}

TEST_F(UserDragTest, SidewaysDragTurnsTheFactoryAboutItsOwnPosition) {
    const float width = static_cast<float>(engine::Screen::width());
    Drag(100.f, width * 0.1f, 5);  // a tenth of the screen: 10 degrees, against the drag
    EXPECT_NEAR(Yaw(), -10.f, 1e-3f);
    EXPECT_NEAR(glm::length(mFactory->position() - engine::Vec3{1.f, 0.f, 0.f}), 0.f, 1e-5f);
    // A quarter of the width to the left turns by +25 degrees, from -10 to 15, so turns add up
    // across drags.
    Drag(600.f, -width * 0.25f, 4);
    EXPECT_NEAR(Yaw(), 15.f, 1e-3f);
    // The second press comes a few frames after the first, within the running speed-up, and so
    // sends no second message.
    EXPECT_EQ(Count(Brisk::SendType::ClickSpeedUp, true), 1) << "a drag starts with a tap";
}

// A press on the user interface, or dragging switched off, never reaches the world.
TEST_F(UserDragTest, PressesThatMustNotReachTheWorld) {
    struct Case {
        const char* name;
        bool overUI;
        bool enableDrag;
    } cases[] = {{"over the UI", true, true}, {"drag switched off", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mGame.launch()->mIsEnableDrag = c.enableDrag;
        mLog.Clear();
        const float accBefore = DataMgr::Instance()->mTouchAcc;
        Drag(100.f, 300.f, 5, c.overUI);
        EXPECT_NEAR(Yaw(), 0.f, 1e-5f);
        EXPECT_TRUE(mMsgs.empty());
        // Not an equality: acceleration left from before may fall during these frames, but it must
        // not rise.
        EXPECT_LE(DataMgr::Instance()->mTouchAcc, accBefore) << "no touch acceleration";
        EXPECT_EQ(mLog.Contains("Clicked on the UI"), c.overUI);
    }
}

TEST_F(UserDragTest, WithoutATargetADragTurnsNothing) {
    UserDrag::Instance()->SetDragTarget(nullptr);
    EXPECT_FALSE(UserDrag::Instance()->HasDragTarget());
    Drag(100.f, 300.f, 3);
    // mFactory still points to the object, so its yaw can be read although UserDrag no longer has
    // it.
    EXPECT_NEAR(Yaw(), 0.f, 1e-5f);
}

TEST(InjectedPointer, EachEventTakesAFrameOfItsOwn) {
    // Game time is global and no engine runs here. The test resets it before and after, and
    // advances it by hand so that the pointer moves on to its next event.
    engine::Time::Reset();
    InjectedPointer p;
    p.Press({10.f, 20.f});
    p.MoveTo({30.f, 20.f});
    p.Release();
    struct Expect {
        bool pressed, held, released;
        float x;
    } frames[] = {{true, true, false, 10.f},
                  {false, true, false, 30.f},
                  {false, false, true, 30.f},
                  {false, false, false, 30.f}};
    for (const Expect& e : frames) {
        engine::Time::Advance(1.f / 60.f);
        for (int read = 0; read < 2; ++read) {  // every reader of a frame sees the same state
            EXPECT_EQ(p.Pressed(), e.pressed);
            EXPECT_EQ(p.Held(), e.held);
            EXPECT_EQ(p.Released(), e.released);
            EXPECT_FLOAT_EQ(p.Position().x, e.x);
        }
    }
    EXPECT_TRUE(p.Idle());
    engine::Time::Reset();
}

}  // namespace
}  // namespace Kiln
