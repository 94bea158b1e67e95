#include "engine/ui/UiFixture.h"
#include "ui/TouchIgnore.h"
#include "ui/TzButton.h"

namespace Brisk::test {
namespace {

using engine::Vec2;

/// One TzButton on a pixel canvas, pressed through the real event system. Frames are 1/16 s and
/// the long-press times binary fractions, so every edge falls on a known frame.
class TzButtonTest : public engine::test::UiFixture {
protected:
    static constexpr float kStep = 1.f / 16.f;
    const Vec2 kOn{150.f, 120.f};
    const Vec2 kOff{600.f, 500.f};

    void SetUp() override {
        UiFixture::SetUp();
        mCanvas = MakePixelCanvas();
        mButton =
            MakePanel("Btn", mCanvas, Vec2(100.f), Vec2(100.f, 40.f))->gameObject().AddComponent<TzButton>();
        mButton->my_longPressTime = 0.5f;
        mButton->mLongPresssInterval = 0.125f;
        mButton->onClick.Connect([this] { ++clicks; });
        mButton->onLongPress.Connect([this] { ++longPresses; });
        mButton->onLongPressTick.Connect([this] { ++ticks; });
        mButton->OnDoubleClick.Connect([this] { ++doubleClicks; });
        Step();
    }

    void Step(int frames = 1, float dt = kStep) { engine->RunFrames(frames, dt); }
    void Press(Vec2 p, float dt = kStep) {
        engine::Input::InjectPointerMove(p.x, p.y);
        engine::Input::InjectPointerDown(p.x, p.y);
        Step(1, dt);
    }
    void MoveTo(Vec2 p) {
        engine::Input::InjectPointerMove(p.x, p.y);
        Step();
    }
    void Release(Vec2 p, float dt = kStep) {
        engine::Input::InjectPointerMove(p.x, p.y);
        engine::Input::InjectPointerUp(p.x, p.y);
        Step(1, dt);
    }
    float Scale() const { return mButton->transform().localScale().x; }

    engine::Canvas* mCanvas = nullptr;
    TzButton* mButton = nullptr;
    int clicks = 0, longPresses = 0, ticks = 0, doubleClicks = 0;
};

TEST_F(TzButtonTest, HoldingRaisesTheLongPressThenTicksUntilRelease) {
    struct Case {
        int heldFrames;  // frames after the press frame
        int longPresses;
        int ticks;
    };
    // Events run before the clock moves, so a press is stamped with the previous frame's time:
    // the long press comes 8 frames after the press frame (0.5625 s after the stamp), with its
    // first tick; then one tick every 0.125 s (2 frames).
    const Case cases[] = {{7, 0, 0}, {8, 1, 1}, {9, 1, 1}, {10, 1, 2}, {16, 1, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heldFrames);
        longPresses = ticks = clicks = 0;
        Press(kOn);
        Step(c.heldFrames);
        EXPECT_EQ(longPresses, c.longPresses);
        EXPECT_EQ(ticks, c.ticks);
        Release(kOn);
        Step(8);
        EXPECT_EQ(ticks, c.ticks) << "ticks stop with the release";
        // This button listens to the long press: the release of a press that became one is not
        // also a click.
        EXPECT_EQ(clicks, c.longPresses ? 0 : 1);
        Step(10);  // past the double-click window
    }
}

// A button nobody asked for long presses still clicks on release however slowly it was tapped.
TEST_F(TzButtonTest, ASlowTapOnAButtonWithoutLongPressListenersStillClicks) {
    TzButton* plain = MakePanel("Plain", mCanvas, Vec2(300.f, 100.f), Vec2(100.f, 40.f))
                          ->gameObject()
                          .AddComponent<TzButton>();
    int plainClicks = 0;
    plain->onClick.Connect([&] { ++plainClicks; });
    const Vec2 on{350.f, 120.f};
    for (int held : {2, 12, 30}) {  // 0.125 s, 0.75 s and 1.9 s of holding
        SCOPED_TRACE(held);
        plainClicks = 0;
        Press(on);
        Step(held);
        Release(on);
        EXPECT_EQ(plainClicks, 1);
        Step(10);
    }
    // Dragged off before the release, it is no click, however long the press.
    plainClicks = 0;
    Press(on);
    Step(12);
    MoveTo(kOff);
    Release(kOff);
    EXPECT_EQ(plainClicks, 0);
}

TEST_F(TzButtonTest, LeavingTheButtonStopsTheTicksAndGivesNoClick) {
    Press(kOn);
    Step(10);
    ASSERT_EQ(longPresses, 1);
    const int ticksAtExit = ticks;
    MoveTo(kOff);
    Step(10);
    EXPECT_EQ(ticks, ticksAtExit);
    EXPECT_FALSE(mButton->my_longPressTrigger);
    Release(kOff);
    EXPECT_EQ(clicks, 0);
    Step(12);
    EXPECT_FLOAT_EQ(Scale(), 1.f) << "exit brings the button back to full size";
}

TEST_F(TzButtonTest, TheShrinkStepsByTheFixedStepWhateverTheFrameRate) {
    for (float dt : {1.f / 16.f, 1.f / 120.f}) {
        SCOPED_TRACE(dt);
        // From 1, 0.02 s of the 0.2 s shrink per frame, the press frame included.
        Press(kOn, dt);
        Step(5, dt);
        EXPECT_NEAR(Scale(), 0.94f, 1e-4f);
        Step(6, dt);
        EXPECT_FLOAT_EQ(Scale(), 0.9f);
        Release(kOn, dt);  // back from where it is, 0.02 s of 0.15 s per frame
        Step(3, dt);
        EXPECT_NEAR(Scale(), 0.9f + 0.1f * 4.f * 0.02f / 0.15f, 1e-4f);
        Step(6, dt);
        EXPECT_FLOAT_EQ(Scale(), 1.f);
        Step(20, dt);
    }
}

TEST_F(TzButtonTest, DoubleClickModeAnswersOnlyTheSecondClick) {
    struct Case {
        bool doubleMode;
        int taps;
        int clicks;
        int doubleClicks;
    };
    const Case cases[] = {{false, 1, 1, 0}, {false, 2, 2, 0}, {true, 1, 0, 0}, {true, 2, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.doubleMode << " x" << c.taps);
        clicks = doubleClicks = 0;
        mButton->mEnableDoubleClick = c.doubleMode;
        for (int i = 0; i < c.taps; ++i) {
            Press(kOn);
            Release(kOn);
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(doubleClicks, c.doubleClicks);
        Step(16);  // a second apart: the next case starts a new click count
    }
}

TEST_F(TzButtonTest, ANonInteractableButtonNeitherShrinksNorClicks) {
    mButton->SetInteractable(false);
    Press(kOn);
    Step(12);
    EXPECT_FLOAT_EQ(Scale(), 1.f);
    EXPECT_EQ(longPresses, 0);
    Release(kOn);
    EXPECT_EQ(clicks, 0);
    mButton->SetInteractable(true);
    mButton->Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(TzButtonTest, TouchIgnoreLetsTouchesThroughToWhatLiesBehind) {
    engine::Canvas* canvas = mButton->rectTransform().canvas();
    // A label drawn over the button, as wide as it.
    engine::Image* label = MakePanel("Label", canvas, Vec2(100.f), Vec2(100.f, 40.f));
    Step();
    EXPECT_EQ(engine::EventSystem::Instance().RaycastTop(kOn), &label->gameObject());
    label->gameObject().AddComponent<TouchIgnore>();
    engine::UiSystem::Instance().Invalidate();
    Step();
    EXPECT_EQ(engine::EventSystem::Instance().RaycastTop(kOn), &mButton->gameObject());
    Press(kOn);
    Release(kOn);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Brisk::test
