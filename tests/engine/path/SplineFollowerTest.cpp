/*
 * Drives a follower along splines by running engine frames and compares its object's pose with the
 * path. The follower's position is a fraction of path length from 0 to 1, advanced each frame by
 * speed times scaled frame time divided by length. Every test gets a fresh engine, two paths and a
 * hero carrying the follower; time is global and is reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/path/Spline.h"
#include "engine/path/SplineFollower.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The tolerance bounds the distance between the two points, not each coordinate separately.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "got (" << actual.x << ", " << actual.y << ", " << actual.z << ") want (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// Records where its object stands when ordinary components update.
class PositionProbe : public Component {
public:
    // Must be set before the first frame, since Update dereferences it unchecked.
    Transform* watched = nullptr;
    std::vector<Vec3> seen;
    void Update() override { seen.push_back(watched->position()); }
};

class SplineFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        engine = std::make_unique<Engine>();
        // The points are unevenly spaced along a 10-unit line. A third of the way is z = 3.33 by
        // distance but z = 1 by point index, so the expected positions below hold only for travel
        // measured by distance.
        straight = MakeSpline("Straight", {{0, 0, 0}, {0, 0, 1}, {0, 0, 7}, {0, 0, 10}});
        bend = MakeSpline("Bend", {{0, 0, 0}, {2, 0, 3}, {6, 0, 4}, {8, 0, 10}});
        hero = GameObject::Create("Hero");
        follower = hero->AddComponent<SplineFollower>();
    }
    // Tests change the time scale, which would otherwise carry over into whatever runs next.
    void TearDown() override { Time::Reset(); }
    Spline* MakeSpline(const std::string& name, const std::vector<Vec3>& points) {
        GameObject* go = GameObject::Create(name);
        // The children are created before the spline component is added, in path order, because
        // their order is the order of the control points.
        for (const Vec3& p : points)
            GameObject::Create("P", &go->transform())->transform().SetLocalPosition(p);
        return go->AddComponent<Spline>();
    }
    std::unique_ptr<Engine> engine;
    Spline* straight = nullptr;
    Spline* bend = nullptr;
    GameObject* hero = nullptr;
    SplineFollower* follower = nullptr;
};

struct Advance {
    const char* name;
    float start, speed, timeScale, delta;
    int frames;
    float expected;  // fraction of the 10-unit path
};

// For the first case, 2 units per second for 3 frames of 0.5 s is 3 units, or 0.3 of the path. At
// speed 50 a 0.1 s frame covers 0.5 of it, so 0.9 overshoots and must stay at 1 on the later
// frames too.
TEST_F(SplineFollowerTest, AdvancesBySpeedOverLengthOnScaledTimeAndClamps) {
    const Advance cases[] = {
        {"units per second", 0.f, 2.f, 1.f, 0.5f, 3, 0.3f},
        {"time scale halves", 0.f, 2.f, 0.5f, 0.5f, 3, 0.15f},
        {"paused", 0.4f, 2.f, 0.f, 0.5f, 3, 0.4f},
        {"stops at the end", 0.9f, 50.f, 1.f, 0.1f, 4, 1.f},
        {"backwards stops at the start", 0.1f, -50.f, 1.f, 0.1f, 4, 0.f},
    };
    follower->SetSpline(straight);
    for (const Advance& c : cases) {
        SCOPED_TRACE(c.name);
        Time::SetTimeScale(c.timeScale);
        // The follower is reused from case to case, so the start must be set each time. In the
        // paused case this also shows that the object is placed at 0.4 although no time passes.
        follower->SetPosition(c.start);
        follower->SetSpeed(c.speed);
        engine->RunFrames(c.frames, c.delta);
        EXPECT_NEAR(follower->position(), c.expected, 1e-5f);
        ExpectNear(hero->transform().position(), {0, 0, 10.f * c.expected}, 1e-3f);
    }
}

TEST_F(SplineFollowerTest, TurnsAlongTheTangentWithTheOptionOn) {
    follower->SetSpline(bend);
    follower->SetSpeed(3.f);
    for (int frame = 0; frame < 5; ++frame) {
        engine->RunFrame(0.25f);
        ExpectNear(hero->transform().forward(), bend->TangentWorld(follower->position()), 1e-4f);
        // The bend lies flat in the y = 0 plane, so following it must turn the object without
        // rolling or tipping it.
        EXPECT_GT(hero->transform().up().y, 0.99f);
    }
    const Quat turned = hero->transform().rotation();
    follower->orientToTangent = false;
    engine->RunFrame(0.25f);
    // Exact equality: with the option off the rotation is left alone, while the position still
    // moves on along the curve.
    EXPECT_EQ(hero->transform().rotation(), turned);
    ExpectNear(hero->transform().position(), bend->EvaluateWorld(follower->position()), 1e-5f);
}

TEST_F(SplineFollowerTest, WithoutAPathNothingMoves) {
    hero->transform().SetPosition({3, 4, 5});
    hero->transform().SetEulerAngles({0, 45, 0});
    const Quat rotation = hero->transform().rotation();
    follower->SetPosition(0.5f);
    follower->SetSpeed(5.f);
    engine->RunFrames(10, 0.1f);
    // Even a direct Apply must leave the object alone when there is no path.
    follower->Apply();
    EXPECT_EQ(hero->transform().position(), Vec3(3, 4, 5));
    EXPECT_EQ(hero->transform().rotation(), rotation);
    // The speed of 5 must not build up progress unseen, or the object would jump once a path is
    // set.
    EXPECT_FLOAT_EQ(follower->position(), 0.5f);
}

// One second at speed 4 covers 0.4 of the straight path. After the switch the same 0.4 counts
// along the bend's own length, so the distance travelled is not what is kept.
TEST_F(SplineFollowerTest, SwitchingPathKeepsTheFraction) {
    follower->SetSpline(straight);
    follower->SetSpeed(4.f);
    engine->RunFrame(1.f);
    ASSERT_NEAR(follower->position(), 0.4f, 1e-5f);
    follower->SetSpline(bend);
    // With no speed, the next frame just places the object on the new path at the kept fraction.
    follower->SetSpeed(0.f);
    EXPECT_NEAR(follower->position(), 0.4f, 1e-5f);
    engine->RunFrame(0.1f);
    ExpectNear(hero->transform().position(), bend->EvaluateWorld(0.4f), 1e-5f);
}

// The game logic created before the follower must still see this frame's position.
TEST_F(SplineFollowerTest, MovesItsObjectBeforeOrdinaryComponentsUpdate) {
    // The probe is created first, so updating in order of creation would make it record 0, 0.5 and
    // 1 instead of the expected 0.5, 1 and 1.5.
    auto* probe = GameObject::Create("Logic")->AddComponent<PositionProbe>();
    auto* late = GameObject::Create("Runner")->AddComponent<SplineFollower>();
    probe->watched = &late->transform();
    late->SetSpline(straight);
    late->SetSpeed(1.f);
    engine->RunFrames(3, 0.5f);
    ASSERT_EQ(probe->seen.size(), 3u);
    for (std::size_t i = 0; i < probe->seen.size(); ++i)
        ExpectNear(probe->seen[i], {0, 0, 0.5f * static_cast<float>(i + 1)}, 1e-4f);
}

}  // namespace
}  // namespace engine
