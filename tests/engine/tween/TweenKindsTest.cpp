/*
 * Runs each kind of tween on real objects in a fresh engine and compares the result with values
 * worked out by hand. A test sets the start pose, creates the tween, steps whole frames through
 * the fixture and reads the transform or component back. Tables cover the plain property tweens
 * and the rotation modes with their loop types. The path tests sample a position per frame and
 * look at the distances between samples, and the shake tests check the bounds of the motion and
 * its use of the shared random stream.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace engine {
namespace {

using tweentest::ExpectNear;
using tweentest::TweenTest;

// Offers alpha as a plain public field, where the class below has a getter and a setter; DOFade
// has to work with both.
struct Faded : public Component {
    float alpha = 0.f;
};
class FadedWithAccessors : public Component {
public:
    float alpha() const { return mAlpha; }
    void SetAlpha(float a) { mAlpha = a; }

private:
    float mAlpha = 0.f;
};

// One tween kind. Each property is read back as a Vec3, whatever its real type, so one loop can
// check them all halfway and at the end.
struct KindCase {
    const char* name;
    Tween (*start)(Transform&);
    Vec3 (*read)(Transform&);
    Vec3 half;
    Vec3 end;
};

Vec3 World(Transform& t) {
    return t.position();
}
Vec3 Local(Transform& t) {
    return t.localPosition();
}
Vec3 Scale(Transform& t) {
    return t.localScale();
}
// A rotation is judged by where it turns the forward axis, which avoids comparing Euler angles
// that can differ for the same rotation.
Vec3 LocalForward(Transform& t) {
    return t.localRotation() * math::kForward;
}
Vec3 WorldForward(Transform& t) {
    return t.forward();
}
// Fills all three components with alpha, to match the Vec3(0.5f) in the table.
Vec3 Alpha(Transform& t) {
    return Vec3(t.gameObject().GetComponent<Faded>()->alpha);
}
Vec3 AlphaByAccessor(Transform& t) {
    return Vec3(t.gameObject().GetComponent<FadedWithAccessors>()->alpha());
}

// The child starts at local (1, 1, 1) under a parent at (10, 0, 0) turned 90 degrees about Y, so
// its world position is (11, 1, -1) and its world rotation (0, 90, 0).
const KindCase kKinds[] = {
    {"move",
     [](Transform& t) {
         // The target is in world space: from (11, 1, -1) to (20, 4, 0) the midpoint is (15.5,
         // 2.5, -0.5).
         return DOMove(t, {20, 4, 0}, 1.f);
     },
     World,
     {15.5f, 2.5f, -0.5f},
     {20, 4, 0}},
    {"moveY", [](Transform& t) { return DOMoveY(t, 5.f, 1.f); }, World, {11, 3, -1}, {11, 5, -1}},
    {"localMove",
     [](Transform& t) {
         return DOLocalMove(t, {3, 3, 3}, 1.f);
     },
     Local,
     {2, 2, 2},
     {3, 3, 3}},
    {"localMoveZ", [](Transform& t) { return DOLocalMoveZ(t, -3.f, 1.f); }, Local, {1, 1, -1}, {1, 1, -3}},
    {"scale", [](Transform& t) { return DOScale(t, 3.f, 1.f); }, Scale, {2, 2, 2}, {3, 3, 3}},
    {"scaleVector",
     [](Transform& t) {
         return DOScale(t, Vec3{1, 2, 5}, 1.f);
     },
     Scale,
     {1, 1.5f, 3},
     {1, 2, 5}},
    {"localRotate",
     [](Transform& t) {
         // The child has no local rotation at first, so halfway is a yaw of 45 degrees.
         return DOLocalRotate(t, {0, 90, 0}, 1.f);
     },
     LocalForward,
     {0.70710678f, 0, 0.70710678f},
     {1, 0, 0}},
    {"rotate",
     [](Transform& t) {
         // The world yaw starts at the parent's 90 degrees, so halfway is 135, which points
         // forward along (0.707, 0, -0.707).
         return DORotate(t, {0, 180, 0}, 1.f);
     },
     WorldForward,
     {0.70710678f, 0, -0.70710678f},
     {0, 0, -1}},
    {"fade", [](Transform& t) { return DOFade(*t.gameObject().AddComponent<Faded>(), 1.f, 1.f); }, Alpha,
     Vec3(0.5f), Vec3(1.f)},
    {"fadeAccessors",
     [](Transform& t) { return DOFade(t.gameObject().AddComponent<FadedWithAccessors>(), 1.f, 1.f); },
     AlphaByAccessor, Vec3(0.5f), Vec3(1.f)},
};

TEST_F(TweenTest, EachKindStartsFromTheTargetAndEndsOnItsValue) {
    for (const auto& c : kKinds) {
        SCOPED_TRACE(c.name);
        Transform& parent = Make("parent");
        parent.SetLocalPosition({10, 0, 0});
        parent.SetLocalEulerAngles({0, 90, 0});
        Transform& t = Make("child", &parent);
        t.SetLocalPosition({1, 1, 1});
        // Set to Linear because the default ease is not, and the table's halfway values are plain
        // midpoints.
        Tween tween = c.start(t).SetEase(Ease::Linear);
        // Five frames of 0.1 s are half of the one-second tween.
        Frames(5);
        ExpectNear(c.read(t), c.half);
        Frames(5);
        ExpectNear(c.read(t), c.end);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, AnUneasedTweenFollowsOutQuad) {
    Transform& t = Make("t");
    DOLocalMoveX(t, 8.f, 1.f);
    Frames(5);
    // OutQuad gives 0.75 at half time, and 0.75 of 8 is 6.
    EXPECT_NEAR(t.localPosition().x, 6.f, 1e-4f);
}

// One rotation example: the pose is compared after the given seconds, which may lie in the middle
// of a later loop.
struct RotateCase {
    const char* name;
    Vec3 start;
    Vec3 euler;
    RotateMode mode;
    float duration;
    int loops;
    LoopType type;
    float seconds;
    Vec3 expected;
};

TEST_F(TweenTest, RotationsByModeAndLoop) {
    // All cases are linear, so the angles follow by proportion. Incremental at 2.5 loops of 90
    // degrees gives 225, while Restart gives 45. Yoyo at 1.5 loops is halfway back from 300, so
    // 150. The local axis case has turned 1080 * 1.25 / 3 = 450 degrees from 30, which is 480 or
    // 120. The relative case reaches 10 + 720 * 2.25 / 4 = 415.
    const RotateCase cases[] = {
        {"beyond 360 passes it",
         {},
         {0, 360, 0},
         RotateMode::FastBeyond360,
         1,
         1,
         LoopType::Restart,
         0.75f,
         {0, 270, 0}},
        {"fast takes the short way",
         {},
         {0, 270, 0},
         RotateMode::Fast,
         1,
         1,
         LoopType::Restart,
         0.5f,
         {0, -45, 0}},
        {"fast to 360 stays", {}, {0, 360, 0}, RotateMode::Fast, 1, 1, LoopType::Restart, 0.5f, {0, 0, 0}},
        {"beyond 360 the long way",
         {},
         {0, 270, 0},
         RotateMode::FastBeyond360,
         1,
         1,
         LoopType::Restart,
         0.5f,
         {0, 135, 0}},
        {"incremental adds each loop",
         {},
         {0, 90, 0},
         RotateMode::FastBeyond360,
         1,
         -1,
         LoopType::Incremental,
         2.5f,
         {0, 225, 0}},
        {"restart does not",
         {},
         {0, 90, 0},
         RotateMode::FastBeyond360,
         1,
         -1,
         LoopType::Restart,
         2.5f,
         {0, 45, 0}},
        {"incremental fast",
         {},
         {0, 90, 0},
         RotateMode::Fast,
         1,
         -1,
         LoopType::Incremental,
         2.5f,
         {0, 225, 0}},
        {"yoyo back", {}, {0, 300, 0}, RotateMode::FastBeyond360, 1, 2, LoopType::Yoyo, 1.5f, {0, 150, 0}},
        {"adds about the local axis",
         {0, 0, 30},
         {0, 0, 1080},
         RotateMode::LocalAxisAdd,
         3,
         1,
         LoopType::Restart,
         1.25f,
         {0, 0, 120}},
        {"adds after the yaw",
         {0, 90, 0},
         {90, 0, 0},
         RotateMode::LocalAxisAdd,
         1,
         1,
         LoopType::Restart,
         1.f,
         {90, 90, 0}},
        {"relative beyond 360",
         {0, 10, 0},
         {0, 720, 0},
         RotateMode::FastBeyond360,
         4,
         1,
         LoopType::Restart,
         2.25f,
         {0, 415, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Transform& t = Make("model");
        t.SetLocalEulerAngles(c.start);
        Tween tween =
            DOLocalRotate(t, c.euler, c.duration, c.mode).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // The name decides which case is relative, so renaming that case changes what it tests.
        if (std::string(c.name).starts_with("relative")) tween.SetRelative();
        // Rounded, not truncated, since a quotient such as 0.75 / 0.05 can come out just below 15
        // and lose a frame.
        Frames(static_cast<int>(std::lround(c.seconds / 0.05f)), 0.05f);
        const Quat expected = math::FromEuler(c.expected);
        // A quaternion and its negative are the same rotation, hence the absolute value. The limit
        // allows an error of about half a degree.
        EXPECT_GT(std::abs(glm::dot(t.localRotation(), expected)), 1.f - 1e-5f)
            << "got " << t.localEulerAngles().x << ", " << t.localEulerAngles().y << ", "
            << t.localEulerAngles().z;
        // Cases with -1 loops never finish by themselves, so they are removed before the next case
        // starts.
        Manager().Clear();
    }
}

class PathTweenTest : public TweenTest {
protected:
    // Uneven segments (about 1, 4, 8 and 2 units): a curve walked by its parameter would crawl on
    // the short ones and race on the long one.
    const std::vector<Vec3> mCurve{{1, 0, 0.5f}, {4, 0, 3}, {12, 0, 4}, {13, 1, 6}};
    // In a line, so that every frame's chord is its distance along the path.
    const std::vector<Vec3> mLine{{1, 0, 0}, {9, 0, 0}, {10, 0, 0}};

    // Flies a new object from the origin along the waypoints in two seconds and returns its
    // positions, the start included: 100 frames give 101 positions.
    std::vector<Vec3> Run(const std::vector<Vec3>& waypoints, Ease ease, PathType type, int frames) {
        Transform& t = Make("flyer");
        t.SetLocalEulerAngles({0, 30, 0});
        DOPath(t, waypoints, 2.f, type, 10).SetEase(ease);
        std::vector<Vec3> positions{t.position()};
        for (int i = 0; i < frames; ++i) {
            Frames(1, 2.f / static_cast<float>(frames));
            positions.push_back(t.position());
        }
        ExpectNear(t.localEulerAngles(), {0, 30, 0});  // no orientation change
        return positions;
    }
    // Straight distances between neighbouring positions, one fewer than there are positions.
    static std::vector<float> Steps(const std::vector<Vec3>& p) {
        std::vector<float> steps;
        for (std::size_t i = 1; i < p.size(); ++i)
            steps.push_back(glm::length(p[i] - p[i - 1]));
        return steps;
    }
};

TEST_F(PathTweenTest, EqualTimesCoverEqualDistances) {
    struct Case {
        PathType type;
        const std::vector<Vec3>* waypoints;
        float tolerance;  // of the mean step
    };
    // The curve gets 2 percent because a chord cuts its bends a little short; on the straight line
    // chord and path agree.
    const Case cases[] = {{PathType::CatmullRom, &mCurve, 0.02f}, {PathType::Linear, &mLine, 1e-3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const auto positions = Run(*c.waypoints, Ease::Linear, c.type, 100);
        const auto steps = Steps(positions);
        float total = 0.f;
        for (float s : steps)
            total += s;
        const float mean = total / static_cast<float>(steps.size());
        for (std::size_t i = 0; i < steps.size(); ++i)
            EXPECT_NEAR(steps[i], mean, mean * c.tolerance) << "frame " << i;
        ExpectNear(positions.back(), c.waypoints->back(), 1e-5f);
        for (const Vec3& w : *c.waypoints) {
            float nearest = 1e9f;
            for (const Vec3& p : positions)
                nearest = std::min(nearest, glm::length(p - w));
            // Samples lie about one mean step apart, so a path that passes through a waypoint has
            // a sample closer to it than that.
            EXPECT_LT(nearest, mean) << "misses waypoint " << w.x << ", " << w.z;
        }
        Manager().Clear();
    }
}

TEST_F(PathTweenTest, TheEaseShapesTheTravelledFraction) {
    const auto steps = Steps(Run(mCurve, Ease::InOutQuad, PathType::CatmullRom, 100));
    float total = 0.f;
    for (float s : steps)
        total += s;
    // The share of the whole distance covered in the first frames. With 100 frames the frame
    // number is also the percentage of the time.
    auto travelled = [&](int frames) {
        float d = 0.f;
        for (int i = 0; i < frames; ++i)
            d += steps[i];
        return d / total;
    };
    // The ease acts on distance: a quarter of the time covers 0.125 of the way, and nine tenths
    // cover 0.98.
    EXPECT_NEAR(travelled(25), Evaluate(Ease::InOutQuad, 0.25f), 0.005f);
    EXPECT_NEAR(travelled(50), 0.5f, 0.005f);
    EXPECT_NEAR(travelled(90), Evaluate(Ease::InOutQuad, 0.9f), 0.005f);
}

struct ShakeCase {
    bool fadeOut;
    bool snapping;
};

TEST_F(TweenTest, ShakesStayInStrengthFadeAndEndOnTheStart) {
    const ShakeCase cases[] = {{true, false}, {false, false}, {true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "fade " << c.fadeOut << " snap " << c.snapping);
        Transform& camera = Make("camera");
        const Vec3 start{3.f, 4.f, -10.f};
        camera.SetLocalPosition(start);
        DOShakePosition(camera, 1.f, 2.f, 10, 90.f, c.snapping, c.fadeOut);
        float largest = 0.f, largestLate = 0.f;
        for (int frame = 1; frame <= 100; ++frame) {
            Frames(1, 0.01f);
            const Vec3 offset = camera.localPosition() - start;
            const float size = glm::length(offset);
            largest = std::max(largest, size);
            // Looks at the last fifth of the shake, leaving out frame 100, where the camera is
            // already back at its start.
            if (frame > 80 && frame < 100) largestLate = std::max(largestLate, size);
            if (c.snapping) ExpectNear(offset, glm::round(offset), 1e-5f);
        }
        // Compared exactly, so that repeated shakes cannot make the camera drift.
        EXPECT_EQ(camera.localPosition(), start);
        // Snapping rounds each axis by itself, so each can reach 2 and the length can reach 2 *
        // sqrt(3), about 3.46.
        EXPECT_LE(largest, c.snapping ? 2.f * std::sqrt(3.f) : 2.f + 1e-4f);
        // Rules out a shake that hardly moves, which would pass the upper bound.
        EXPECT_GT(largest, 1.f);
        if (c.fadeOut) {
            EXPECT_LT(largestLate, 0.6f);
        } else {
            EXPECT_GT(largestLate, 1.f);
        }
    }
}

TEST_F(TweenTest, ShakesDrawFromTheGameRandomStream) {
    auto shake = [this] {
        Random::InitState(99);
        Transform& t = Make("t");
        DOShakePosition(t, 0.5f, 1.f);
        // Drawn before any frame runs, so it shows what creating the shake alone took from the
        // stream.
        const float next = Random::Value();
        std::vector<Vec3> path;
        // Six frames of 0.1 s run past the half-second shake, so the first one has ended before
        // the second is started.
        for (int i = 0; i < 6; ++i) {
            Frames(1);
            path.push_back(t.localPosition());
        }
        return std::pair(next, path);
    };
    const auto first = shake();
    const auto second = shake();
    EXPECT_EQ(first, second);
    Rng untouched(99);
    // A generator with the same seed shows what the first draw would have been without the shake.
    EXPECT_NE(first.first, untouched.Value());  // the shake moved the stream on
}

}  // namespace
}  // namespace engine
