/*
 * Pins down when tweens start, loop, pause and complete, and which value they hold at each point.
 * Most tests create a tween, step it with Frames at 0.1 s or a given step, and compare value,
 * handle state and callback count with figures worked out by hand. Tests with a table run several
 * tweens in one fixture, and those that can leave a tween alive clear the manager before the next
 * row, because setters and callbacks refer to locals of the loop body.
 */
#include "TweenFixture.h"

namespace engine {
namespace {

using tweentest::ExpectNearAngle;
using tweentest::TweenTest;

struct DurationCase {
    float dt;
    float duration;
    float delay;
    // Delay counts too: 0.5 s of delay and 1 s of duration at 0.25 s a frame make 2 + 4 = 6. A
    // step that does not divide the duration rounds up, so 0.3 s frames need 4 for 1 s.
    int frames;  // the frame on which it completes
};

TEST_F(TweenTest, CompletesOnTheFrameItsDurationIsReached) {
    // 50 x 0.02f and 60 x (1/60)f sum to a hair under 1 s in float: they must still end on time.
    const DurationCase cases[] = {
        {0.1f, 1.f, 0.f, 10},  {0.02f, 1.f, 0.f, 50}, {1.f / 60.f, 1.f, 0.f, 60},
        {0.25f, 1.f, 0.5f, 6}, {0.1f, 0.f, 0.f, 1},   {0.3f, 1.f, 0.f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " duration " << c.duration);
        Transform& t = Make("mover");
        t.SetLocalPosition({1.1f, 0.7f, 0.3f});
        const Vec3 end{3.7f, 0.1f, 1.5f};  // start + (end - start) misses these ends by an ulp
        int completed = 0;
        Tween tween = DOLocalMove(t, end, c.duration).SetDelay(c.delay).OnComplete([&] { ++completed; });
        // Stops one frame short to catch an early finish. With zero duration this runs no frame at
        // all, which shows that such a tween completes on its first frame and not at creation.
        Frames(c.frames - 1, c.dt);
        EXPECT_TRUE(tween.IsActive());
        EXPECT_EQ(completed, 0);
        EXPECT_NE(t.localPosition(), end);
        Frames(1, c.dt);
        EXPECT_EQ(t.localPosition(), end);  // exactly the end value, not a lerp short of it
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
        // Further frames must neither repeat the callback nor move the object.
        Frames(3, c.dt);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(t.localPosition(), end);
    }
}

TEST_F(TweenTest, KillWithoutCompletingKeepsTheValueAndSkipsTheCallback) {
    Transform& t = Make("window");
    int completed = 0;
    Tween tween = DOLocalMoveX(t, 10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    Frames(4);
    tween.Kill();
    const Vec3 stopped = t.localPosition();
    // Four frames of 0.1 s are 0.4 of a linear 1 s move to 10, hence 4.
    EXPECT_NEAR(stopped.x, 4.f, 1e-4f);
    Frames(10);
    EXPECT_EQ(t.localPosition(), stopped);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(tween.IsActive());
    tween.Kill(true);  // a dead tween cannot be completed later
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(t.localPosition(), stopped);
}

TEST_F(TweenTest, KillWithCompletingJumpsToTheEndOfTheLastLoop) {
    struct Case {
        int loops;
        LoopType type;
        float end;
    };
    // A float 0 -> 10; Kill(true) after 1.3 s.
    const Case cases[] = {
        {1, LoopType::Restart, 10.f},     {3, LoopType::Restart, 10.f}, {2, LoopType::Yoyo, 0.f},
        {3, LoopType::Incremental, 30.f}, {-1, LoopType::Yoyo, 0.f},  // infinite: end of the current loop
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "loops " << c.loops << " type " << static_cast<int>(c.type));
        float value = 0.f;
        int completed = 0;
        // The null target binds the tween to no object; it works through the getter and setter
        // alone.
        Tween tween = To(
                          nullptr, [&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completed; });
        Frames(13);
        // The single-loop tween already finished at 1 s, so here Kill meets a dead handle and the
        // count stays at 1. The others complete through this call, the infinite one included.
        tween.Kill(true);
        EXPECT_FLOAT_EQ(value, c.end);
        EXPECT_EQ(completed, 1);
        Frames(5);
        EXPECT_EQ(completed, 1);
        EXPECT_FLOAT_EQ(value, c.end);
    }
}

TEST_F(TweenTest, ScaledTweensFollowTheTimeScaleAndUnscaledOnesIgnoreIt) {
    struct Case {
        float timeScale;
        bool unscaled;
        int frames;  // to complete a 1 s tween at 0.1 s real frames; 0: never
    };
    // Scaled tweens need 1 s / (0.1 s x scale) frames: 20 at half speed, 5 at double. Unscaled
    // ones take 10 at each scale, zero included.
    const Case cases[] = {{1.f, false, 10}, {0.5f, false, 20}, {2.f, false, 5}, {0.f, false, 0},
                          {0.5f, true, 10}, {0.f, true, 10},   {3.f, true, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " unscaled " << c.unscaled);
        Time::SetTimeScale(c.timeScale);
        Transform& t = Make("t");
        bool done = false;
        DOScale(t, 2.f, 1.f).SetUnscaled(c.unscaled).OnComplete([&] { done = true; });
        // A tween expected to stand still gets 40 frames, double the slowest finite case, to prove
        // that it does not finish.
        const int limit = c.frames == 0 ? 40 : c.frames;
        int frames = 0;
        while (!done && frames < limit) {
            Frames(1);
            ++frames;
        }
        // Unfinished maps to 0, which matches the "never" rows. A finite tween that is late hits
        // its limit unfinished and fails as 0, an early one fails with a smaller count.
        EXPECT_EQ(done ? frames : 0, c.frames);
        if (c.frames == 0) {
            EXPECT_EQ(t.localScale(), Vec3(1.f));
        }
        // Drops the tween that time scale 0 keeps from finishing, before the local its callback
        // sets goes out of scope.
        Manager().Clear();
    }
}

TEST_F(TweenTest, LoopsRestartReturnAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float seconds;
        float value;
        bool active;
    };
    // A linear float 0 -> 10 over 1 s.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.5f, 5.f, true},         {LoopType::Restart, 3, 2.25f, 2.5f, true},
        {LoopType::Restart, 2, 2.f, 10.f, false},        {LoopType::Yoyo, 4, 1.25f, 7.5f, true},
        {LoopType::Yoyo, 4, 2.25f, 2.5f, true},          {LoopType::Yoyo, 2, 2.f, 0.f, false},
        {LoopType::Incremental, 3, 1.5f, 15.f, true},    {LoopType::Incremental, 3, 3.f, 30.f, false},
        {LoopType::Incremental, -1, 7.25f, 72.5f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(c.type) << " x" << c.loops << " at " << c.seconds);
        float value = 0.f;
        Tween tween = To(
                          nullptr, [&] { return value; }, [&](float v) { value = v; }, 10.f, 1.f)
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type);
        // Steps of 0.25 s are exact in binary floating point, so the sums land precisely on loop
        // ends such as 2 s and 3 s.
        Frames(static_cast<int>(std::lround(c.seconds / 0.25f)), 0.25f);
        EXPECT_NEAR(value, c.value, 1e-4f);
        EXPECT_EQ(tween.IsActive(), c.active);
        Manager().Clear();
    }
}

TEST_F(TweenTest, AFrameLongerThanSeveralLoopsLandsInTheRightLoop) {
    float value = 0.f;
    int completed = 0;
    To(
        nullptr, [&] { return value; }, [&](float v) { value = v; }, 1.f, 0.1f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    To(
        nullptr, [] { return 0.f; }, [](float) {}, 1.f, 0.1f)
        .SetLoops(5)
        .OnComplete([&] { ++completed; });
    // One frame covers 25 loops of 0.1 s and half of the next, giving 25.5. The five-loop tween is
    // overrun as well, yet its callback runs once and not once per loop.
    Frames(1, 2.55f);
    EXPECT_NEAR(value, 25.5f, 1e-3f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, StartValuesAreReadWhenTheDelayEnds) {
    Transform& t = Make("t");
    t.SetLocalPosition({1.f, 0.f, 0.f});
    // Relative means 5 is added to the start value. That start is 2, read after the delay, so the
    // end is 7; reading it at creation would give 6.
    DOLocalMoveX(t, 5.f, 1.f).SetRelative().SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(3);
    t.SetLocalPosition({2.f, 7.f, 0.f});  // moved by other code during the delay
    Frames(2);
    // Exactly the 0.5 s of delay has passed, so the tween stands at its start.
    EXPECT_NEAR(t.localPosition().x, 2.f, 1e-5f);
    Frames(5);
    EXPECT_NEAR(t.localPosition().x, 4.5f, 1e-4f);
    // An x tween leaves the other axes alone, so the y set during the delay survives.
    EXPECT_EQ(t.localPosition().y, 7.f);
    Frames(5);
    EXPECT_NEAR(t.localPosition().x, 7.f, 1e-5f);
}

TEST_F(TweenTest, PauseRewindPlayAndGoto) {
    Transform& t = Make("model");
    // 360 degrees in 5 s are 72 a second, or 7.2 per frame. Angles add up over the loops because
    // the loop type is Incremental.
    Tween spin = DOLocalRotate(t, {0.f, 360.f, 0.f}, 5.f, RotateMode::FastBeyond360)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental);
    Frames(10);
    ExpectNearAngle(t.localEulerAngles().y, 72.f);
    spin.Pause();
    Frames(5);
    ExpectNearAngle(t.localEulerAngles().y, 72.f);
    EXPECT_FALSE(spin.IsPlaying());
    spin.Play();
    Frames(5);
    ExpectNearAngle(t.localEulerAngles().y, 108.f);
    // Returns to the start but keeps the tween alive and paused, so the five frames below change
    // nothing.
    spin.Rewind();
    EXPECT_TRUE(spin.IsActive());
    EXPECT_FALSE(spin.IsPlaying());
    EXPECT_EQ(spin.Elapsed(), 0.f);
    ExpectNearAngle(t.localEulerAngles().y, 0.f);
    Frames(5);
    ExpectNearAngle(t.localEulerAngles().y, 0.f);
    // The second argument lets the tween play on from there. 6.25 s are 450 degrees, seen as 90;
    // the last five frames add 36 and give 126.
    spin.Goto(6.25f, true);  // a loop and a quarter
    ExpectNearAngle(t.localEulerAngles().y, 90.f);
    EXPECT_NEAR(spin.Elapsed(), 6.25f, 1e-5f);
    // With false, Elapsed leaves out finished loops: 6.25 - 5 = 1.25.
    EXPECT_NEAR(spin.Elapsed(false), 1.25f, 1e-5f);
    Frames(5);
    ExpectNearAngle(t.localEulerAngles().y, 126.f);
}

TEST_F(TweenTest, GotoPastTheEndCompletes) {
    float value = 0.f;
    int completed = 0;
    Tween tween = To(
                      nullptr, [&] { return value; }, [&](float v) { value = v; }, 4.f, 1.f)
                      .SetLoops(2, LoopType::Yoyo)
                      .OnComplete([&] { ++completed; });
    // Works before any frame has run and applies the value at once. Without the second argument
    // the tween stays paused.
    tween.Goto(0.5f);
    EXPECT_FLOAT_EQ(value, 3.f);  // out-quad at half
    EXPECT_FALSE(tween.IsPlaying());
    // The two loops last 2 s, so 5 s is past the end. A yoyo with two loops finishes back at 0,
    // and the paused state does not hold off completion.
    tween.Goto(5.f);
    EXPECT_EQ(value, 0.f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AStaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
    Transform& t = Make("t");
    Tween first = DOLocalMoveX(t, 1.f, 0.1f);
    Frames(2);
    EXPECT_FALSE(first.IsActive());
    Tween second = DOLocalMoveY(t, 1.f, 1.f);
    // None of these calls on the old handle may touch the new tween. An accepted SetLoops(-1)
    // would keep it alive past its 1 s, which the ten frames below would reveal.
    first.Kill();
    first.Pause();
    first.SetLoops(-1);
    EXPECT_TRUE(second.IsActive());
    EXPECT_TRUE(second.IsPlaying());
    EXPECT_FALSE(first == second);
    Frames(10);
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(t.localPosition().y, 1.f);
    EXPECT_FALSE(Tween{}.IsActive());
}

}  // namespace
}  // namespace engine
