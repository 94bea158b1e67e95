/*
 * Tests a curve through control points that are either child objects or an explicit list, and that
 * is evaluated by fraction of its length. Positions, tangents and lengths are in world space and
 * are compared with hand-computed values or with sums of many short chords. Much of the file is
 * about when a change becomes visible: moves of the object or its parents show at once, while
 * moved or reordered child points need a frame or a Refresh. Uneven, repeated and absent points
 * cover the edge cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/path/Spline.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The label names the failing check where one test makes several in a row.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const std::string& what = {}) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << what << " got (" << actual.x << ", " << actual.y << ", " << actual.z << ") want (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

class SplineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine = std::make_unique<Engine>();
    }
    // A spline whose control points are child objects at `points`.
    Spline* MakeSpline(const std::vector<Vec3>& points, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create("Path", parent);
        // Children are added in path order and before the spline component, since their order
        // defines the curve.
        for (std::size_t i = 0; i < points.size(); ++i)
            GameObject::Create("P", &go->transform())->transform().SetLocalPosition(points[i]);
        return go->AddComponent<Spline>();
    }
    std::unique_ptr<Engine> engine;
};

struct PointSet {
    const char* name;
    std::vector<Vec3> points;
};

// Other tests pick sets by index: 0 must stay the straight 12-unit line and 1 the bends, so add
// new sets at the end.
const PointSet kUnevenSets[] = {
    {"straight", {{0, 0, 0}, {0, 0, 1}, {0, 0, 5}, {0, 0, 6}, {0, 0, 12}}},
    {"bends", {{0, 0, 0}, {1, 0, 1}, {6, 0, 0}, {6.5f, 2, 3}, {12, 0, 2}}},
    {"stairs", {{0, 4, 0}, {0, 4, 0.3f}, {0, 3, 0.5f}, {0, 3, 3}, {0, 0, 3.2f}, {0, 0, 9}}},
};

// Distance along the curve between two fractions, by fine chords (a single chord cuts corners).
float DistanceAlong(const Spline& spline, float from, float to) {
    // A chord is never longer than the curve it spans, so the sum approaches the true distance
    // from below as the pieces get shorter.
    const int pieces = 32;
    float sum = 0.f;
    Vec3 previous = spline.EvaluateWorld(from);
    for (int i = 1; i <= pieces; ++i) {
        const Vec3 p = spline.EvaluateWorld(from + (to - from) * static_cast<float>(i) / pieces);
        sum += glm::length(p - previous);
        previous = p;
    }
    return sum;
}

// On the straight set, a hundredth of the path must cover 0.12 units, give or take one percent,
// although its points are 1, 4, 1 and 6 units apart. A curve driven by point index would move at
// four different speeds.
TEST_F(SplineTest, EqualFractionStepsCoverEqualDistances) {
    for (const PointSet& set : kUnevenSets) {
        SCOPED_TRACE(set.name);
        Spline* spline = MakeSpline(set.points);
        const int steps = 100;
        const float length = spline->Length();
        float travelled = 0.f;
        for (int i = 0; i < steps; ++i) {
            const float step =
                DistanceAlong(*spline, static_cast<float>(i) / steps, static_cast<float>(i + 1) / steps);
            EXPECT_NEAR(step, length / steps, 0.01f * length / steps) << "step " << i;
            travelled += step;
        }
        // The steps together must also match the reported length, which ties Length to the points
        // that EvaluateWorld returns.
        EXPECT_NEAR(travelled, length, 0.002f * length);
    }
}

TEST_F(SplineTest, StraightPointsGiveAStraightPathOfTheirLength) {
    Spline* spline = MakeSpline(kUnevenSets[0].points);
    EXPECT_NEAR(spline->Length(), 12.f, 1e-3f);
    // Fraction 0.25 must give z = 3. Counting by segments would give z = 1, the second control
    // point.
    for (float f : {0.f, 0.1f, 0.25f, 0.5f, 0.9f, 1.f})
        ExpectNear(spline->EvaluateWorld(f), {0, 0, 12.f * f}, 2e-3f, "fraction " + std::to_string(f));
}

TEST_F(SplineTest, RunsThroughEveryControlPointAndClampsAtTheEnds) {
    const std::vector<Vec3>& points = kUnevenSets[1].points;
    Spline* spline = MakeSpline(points);
    for (const Vec3& point : points) {
        // The fraction at which a control point is reached depends on the curve's length, so it is
        // searched for. The path is roughly 16 units long, so 4000 steps lie about 0.004 apart,
        // close enough for the 0.01 limit.
        float nearest = 1e9f;
        for (int i = 0; i <= 4000; ++i)
            nearest = std::min(nearest, glm::length(spline->EvaluateWorld(i / 4000.f) - point));
        EXPECT_LT(nearest, 0.01f);
    }
    ExpectNear(spline->EvaluateWorld(0.f), points.front(), 1e-5f);
    ExpectNear(spline->EvaluateWorld(1.f), points.back(), 1e-4f);
    // Fractions outside 0 to 1 stop at the ends and do not extrapolate.
    ExpectNear(spline->EvaluateWorld(-0.5f), points.front(), 1e-5f);
    ExpectNear(spline->EvaluateWorld(3.f), points.back(), 1e-4f);
}

TEST_F(SplineTest, TangentPointsAlongTheTravel) {
    Spline* spline = MakeSpline(kUnevenSets[1].points);
    for (float f : {0.f, 0.2f, 0.5f, 0.77f, 1.f}) {
        const Vec3 t = spline->TangentWorld(f);
        EXPECT_NEAR(glm::length(t), 1.f, 1e-4f);
        // At the ends the chord becomes one-sided: for f = 0 it runs from 0 to 0.001. It keeps a
        // length above zero, which normalize needs.
        const float a = std::clamp(f - 1e-3f, 0.f, 1.f), b = std::clamp(f + 1e-3f, 0.f, 1.f);
        const Vec3 chord = glm::normalize(spline->EvaluateWorld(b) - spline->EvaluateWorld(a));
        // A dot product of 0.999 between unit vectors allows an angle of about 2.6 degrees.
        EXPECT_GT(glm::dot(t, chord), 0.999f) << "fraction " << f;
    }
}

// The factory board rotates and moves under the path: every evaluation sees the current pose.
TEST_F(SplineTest, EvaluatesThroughTheCurrentWorldPoseOfItsParents) {
    GameObject* board = GameObject::Create("Board");
    Spline* spline = MakeSpline({{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}, &board->transform());
    ExpectNear(spline->EvaluateWorld(0.5f), {0, 0, 2}, 1e-4f);

    board->transform().SetPosition({10, 1, 0});
    board->transform().SetEulerAngles({0, 90, 0});  // +Z turns to +X
    // The midpoint (0, 0, 2) turns to (2, 0, 0), and the board's position then carries it to (12,
    // 1, 0).
    ExpectNear(spline->EvaluateWorld(0.5f), {12, 1, 0}, 1e-4f);
    ExpectNear(spline->EvaluateWorld(1.f), {14, 1, 0}, 1e-4f);
    ExpectNear(spline->TangentWorld(0.25f), {1, 0, 0}, 1e-4f);
    ExpectNear(spline->PoseWorld(0.5f).position, spline->EvaluateWorld(0.5f), 1e-6f);
    EXPECT_NEAR(spline->Length(), 4.f, 1e-4f);

    board->transform().SetLocalScale(Vec3(2.f));
    // A frame passes before the new length is read, whereas the poses above were read straight
    // after the move. Doubled, the midpoint lies 4 units from the board, at x = 14.
    engine->RunFrame(0.02f);
    EXPECT_NEAR(spline->Length(), 8.f, 1e-3f);
    ExpectNear(spline->EvaluateWorld(0.5f), {14, 1, 0}, 1e-3f);
}

// Within one frame, every change up the chain moves the path at once, and undoing it gives back
// the very same pose as before.
TEST_F(SplineTest, WorldPoseFollowsEachChangeUpTheChainAtOnceAndComesBackExactly) {
    Transform& top = GameObject::Create("Top")->transform();
    Transform& board = GameObject::Create("Board", &top)->transform();
    Transform& other = GameObject::Create("Other")->transform();
    other.SetPosition({0, 3, 0});
    Spline* spline = MakeSpline({{0, -0.f, 0}, {1, 0, 2}, {0, 0, 4}}, &board);
    const SplinePose before = spline->PoseWorld(0.3f);
    // The functions capture the transforms above by reference. Each moves entry predicts the
    // effect on a world point from the original pose, so undo must restore that pose before the
    // next change is made.
    struct Change {
        const char* what;
        std::function<void()> make, undo;
        std::function<Vec3(Vec3)> moves;  // where a world point of the path goes
    };
    const Change changes[] = {
        {"move top",
         [&] {
             top.SetPosition({5, 0, 0});
         },
         [&] { top.SetPosition(Vec3(0.f)); }, [](Vec3 p) { return p + Vec3(5, 0, 0); }},
        {"turn board",
         [&] {
             board.SetLocalEulerAngles({0, 90, 0});
         },
         [&] { board.SetLocalRotation(Quat(1.f, 0.f, 0.f, 0.f)); },
         [](Vec3 p) { return Vec3(p.z, p.y, -p.x); }},
        {"scale top", [&] { top.SetLocalScale(Vec3(2.f)); }, [&] { top.SetLocalScale(Vec3(1.f)); },
         [](Vec3 p) { return 2.f * p; }},
        {"reparent board", [&] { board.SetParent(&other, false); }, [&] { board.SetParent(&top, false); },
         [](Vec3 p) { return p + Vec3(0, 3, 0); }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        // No frame runs between the change, the check and the undo, so a pose remembered from
        // before the change would be caught here.
        c.make();
        ExpectNear(spline->PoseWorld(0.3f).position, c.moves(before.position), 1e-4f);
        c.undo();
        const SplinePose back = spline->PoseWorld(0.3f);
        // Compared without tolerance: undoing must give identical values, not merely close ones.
        EXPECT_EQ(back.position, before.position);
        EXPECT_EQ(back.tangent, before.tangent);
    }
}

TEST_F(SplineTest, NonUniformScaleMeasuresWorldLength) {
    Spline* spline = MakeSpline({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    // Measured at unit scale, where local and world lengths agree.
    const float local = spline->Length();
    // Stretching z by 3 lengthens the second leg from about 1 to 3 and leaves the first as it is.
    // No single factor on the old length gives the right answer, so the curve has to be measured
    // again.
    spline->transform().SetLocalScale({1, 1, 3});
    // Takes in the new scale without running a frame.
    spline->Refresh();
    Vec3 previous = spline->EvaluateWorld(0.f);
    float sampled = 0.f;
    for (int i = 1; i <= 2000; ++i) {
        const Vec3 p = spline->EvaluateWorld(i / 2000.f);
        sampled += glm::length(p - previous);
        previous = p;
    }
    EXPECT_GT(spline->Length(), local * 1.5f);
    EXPECT_NEAR(spline->Length(), sampled, 0.005f * sampled);
}

// Goes through three routes in turn: a moved child seen after a frame, a moved child seen after
// Refresh, and an added child seen with neither, since the count and the length are read right
// after it is created.
TEST_F(SplineTest, MovedPointsAreSeenNextFrameOrOnRefreshAndNewPointsAtOnce) {
    Spline* spline = MakeSpline({{0, 0, 0}, {0, 0, 4}});
    Transform* end = spline->transform().GetChild(1);
    end->SetLocalPosition({0, 0, 8});
    engine->RunFrame(0.02f);
    EXPECT_NEAR(spline->Length(), 8.f, 1e-4f);

    end->SetLocalPosition({0, 0, 6});
    spline->Refresh();
    EXPECT_NEAR(spline->Length(), 6.f, 1e-4f);

    GameObject::Create("P2", &spline->transform())->transform().SetLocalPosition({0, 0, 10});
    EXPECT_EQ(spline->ControlPointCount(), 3);
    EXPECT_NEAR(spline->Length(), 10.f, 1e-3f);
}

// Points taken away and put back in another order, or swapped for others, keep the count: the
// path still sees the change by the next frame.
TEST_F(SplineTest, ReorderedOrSwappedPointsAreSeenNextFrame) {
    Spline* spline = MakeSpline({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}});
    Transform& path = spline->transform();
    // Evaluating first has the path worked out for the old order, so a stale result would show in
    // the checks below.
    ExpectNear(spline->EvaluateWorld(0.f), {0, 0, 0}, 1e-4f);

    // The order by z goes from 0, 4, 8 to 8, 0, 4, so the path now starts at 8 and ends at 4.
    path.GetChild(2)->SetAsFirstSibling();
    engine->RunFrame(0.02f);
    ExpectNear(spline->EvaluateWorld(0.f), {0, 0, 8}, 1e-4f, "reordered start");
    ExpectNear(spline->EvaluateWorld(1.f), {0, 0, 4}, 1e-4f, "reordered end");

    GameObject* elsewhere = GameObject::Create("Elsewhere");
    elsewhere->transform().SetPosition({5, 0, 0});
    // Takes away the point at z = 4, now last; the new child then takes its place at the end, and
    // the count is three again.
    path.GetChild(2)->SetParent(&elsewhere->transform());
    GameObject::Create("New", &path)->transform().SetLocalPosition({0, 3, 0});
    engine->RunFrame(0.02f);
    ExpectNear(spline->EvaluateWorld(1.f), {0, 3, 0}, 1e-4f, "swapped end");
}

TEST_F(SplineTest, ExplicitPointsReplaceTheChildrenUntilCleared) {
    Spline* spline = MakeSpline({{0, 0, 0}, {0, 0, 4}});
    spline->SetPoints({{0, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    EXPECT_EQ(spline->ControlPointCount(), 3);
    ExpectNear(spline->EvaluateWorld(1.f), {3, 4, 0}, 1e-4f);
    // An empty list hands control back to the two children; it does not make a path without
    // points.
    spline->SetPoints({});
    EXPECT_EQ(spline->ControlPointCount(), 2);
    ExpectNear(spline->EvaluateWorld(1.f), {0, 0, 4}, 1e-4f);
}

struct Degenerate {
    const char* name;
    std::vector<Vec3> points;
    // The count expected after repeated neighbours are merged, which can be lower than the number
    // of points given.
    int controlPoints;
    float length;
};

TEST_F(SplineTest, DegeneratePointListsStayFinite) {
    const Degenerate cases[] = {
        {"none", {}, 0, 0.f},
        {"one", {{1, 2, 3}}, 1, 0.f},
        {"all the same", {{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, 1, 0.f},
        {"repeated neighbour", {{0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {0, 0, 5}}, 3, 5.f},
    };
    for (const Degenerate& c : cases) {
        SCOPED_TRACE(c.name);
        // Created before the spline, so that a warning raised while the path is being built is
        // counted too, and anew for each case.
        LogCapture log;
        Spline* spline = MakeSpline(c.points);
        spline->transform().SetPosition({0, 7, 0});
        EXPECT_EQ(spline->ControlPointCount(), c.controlPoints);
        EXPECT_NEAR(spline->Length(), c.length, 1e-3f);
        for (float f : {0.f, 0.5f, 1.f}) {
            const SplinePose pose = spline->PoseWorld(f);
            // A NaN or infinity in any coordinate makes the sum non-finite, so one check covers
            // all three.
            EXPECT_TRUE(std::isfinite(pose.position.x + pose.position.y + pose.position.z));
            // Callers get a unit tangent even where the path has no length and so no direction of
            // its own.
            EXPECT_NEAR(glm::length(pose.tangent), 1.f, 1e-4f);
        }
        // Without points the path stands at its object's own position, here (0, 7, 0).
        const Vec3 expectedStart = (c.points.empty() ? Vec3(0.f) : c.points.front()) + Vec3(0, 7, 0);
        ExpectNear(spline->EvaluateWorld(0.f), expectedStart, 1e-4f);
        // Fewer than two distinct points give exactly one warning, however many queries were made
        // above. A repeated neighbour that still leaves a usable path gives none.
        EXPECT_EQ(log.Count(LogType::Warning), c.controlPoints < 2 ? 1 : 0);
    }
}

}  // namespace
}  // namespace engine
