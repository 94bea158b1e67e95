/*
 * Checks that a camera's conversions between world points, screen pixels, clip space and rays
 * agree with one another, in perspective and in orthographic projection. CameraTest runs each of
 * its tests once per projection with a moved and turned camera, and Ahead expresses points
 * relative to that pose. CameraBasicsTest uses simpler poses to pin down absolute numbers, the
 * choice of the main camera and LookAtCamera. The screen size is global state that the conversions
 * depend on, so both fixtures set it before creating the engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Compares by straight distance, so for screen points one tolerance covers pixels in x and y
// together with depth in z.
void ExpectNear(const Vec3& actual, const Vec3& expected, float tolerance, const std::string& what = {}) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << what << " got (" << actual.x << ", " << actual.y << ", " << actual.z << ") want (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

class CameraTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::SetSize(1280, 720);
        engine = std::make_unique<Engine>();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographic = GetParam();
        // An offset and a turn about two axes make a missing or swapped transform step show up,
        // which a camera at the origin would hide.
        camera->transform().SetPosition({2, 3, -10});
        camera->transform().SetEulerAngles({15, 30, 0});
    }
    // Puts the shared screen size back so that later tests don't inherit 1280 by 720.
    void TearDown() override { Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
    Vec3 Ahead(float distance, float right = 0.f, float up = 0.f) const {
        const Transform& t = camera->transform();
        return t.position() + t.forward() * distance + t.right() * right + t.up() * up;
    }
    std::unique_ptr<Engine> engine;
    Camera* camera = nullptr;
};

TEST_P(CameraTest, WorldAndScreenRoundTrip) {
    const Vec3 points[] = {Ahead(7.f), Ahead(1.f, -0.3f, 0.2f), Ahead(40.f, 12.f, -9.f),
                           Ahead(300.f, -50.f, 80.f)};
    for (const Vec3& world : points) {
        const Vec3 screen = camera->WorldToScreenPoint(world);
        // The allowed error grows with the distance from the camera, since float error does too:
        // 0.007 for the point 7 ahead, but about 0.3 for the farthest one. Ahead(0) is the
        // camera's own position.
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f * glm::length(world - Ahead(0.f)));
    }
    // The z of a screen point is its depth along the camera's forward axis, in world units. The
    // set takes in two opposite corners of the screen as well as very small and very large depths.
    const Vec3 pixels[] = {{0, 0, 5}, {1280, 720, 5}, {100, 650, 0.5f}, {640, 360, 900}};
    for (const Vec3& screen : pixels)
        ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen)), screen,
                   2e-3f * screen.z + 1e-3f);
}

TEST_P(CameraTest, AheadIsTheCentreRightIsRightUpIsUp) {
    const Vec3 centre = camera->WorldToScreenPoint(Ahead(7.f));
    ExpectNear(centre, {640, 360, 7}, 1e-3f);
    const Vec3 right = camera->WorldToScreenPoint(Ahead(7.f, 1.f));
    // With the default view, one unit at depth 7 covers about 89 pixels in perspective and 72 in
    // orthographic, so a margin of 10 tests the direction and not the scale.
    EXPECT_GT(right.x, 640.f + 10.f);
    EXPECT_NEAR(right.y, 360.f, 1e-2f);
    const Vec3 above = camera->WorldToScreenPoint(Ahead(7.f, 0.f, 1.f));
    EXPECT_GT(above.y, 360.f + 10.f);
    EXPECT_NEAR(above.x, 640.f, 1e-2f);
}

// The renderer's matrices must put a point on the pixel the maths above says.
TEST_P(CameraTest, MatricesAgreeWithScreenPointsAndSpanNearToFar) {
    const Mat4 clipFromWorld = camera->ProjectionMatrix() * camera->ViewMatrix();
    for (const Vec3& world : {Ahead(7.f, 1.f, -2.f), Ahead(50.f, -20.f, 10.f)}) {
        const glm::vec4 clip = clipFromWorld * glm::vec4(world, 1.f);
        // The divide by w makes the perspective shrink with depth; in orthographic projection w
        // stays 1 and nothing changes.
        const Vec3 ndc = Vec3(clip) / clip.w;
        const Vec3 screen = camera->WorldToScreenPoint(world);
        // Maps -1..1 to 0..1280: an x of 0 gives 640, the centre. The y axis needs no flip, as it
        // points up in both spaces.
        EXPECT_NEAR((ndc.x + 1.f) * 640.f, screen.x, 0.05f);
        EXPECT_NEAR((ndc.y + 1.f) * 360.f, screen.y, 0.05f);
    }
    auto ndcZ = [&](float distance) {
        const glm::vec4 clip = clipFromWorld * glm::vec4(Ahead(distance), 1.f);
        return clip.z / clip.w;
    };
    EXPECT_NEAR(ndcZ(camera->nearClip), -1.f, 1e-3f);
    EXPECT_NEAR(ndcZ(camera->farClip), 1.f, 1e-3f);
    // Depth must also rise in between, or nearer surfaces would lose the depth test.
    EXPECT_LT(ndcZ(10.f), ndcZ(20.f));
}

TEST_P(CameraTest, RaysLeaveTheNearPlaneThroughThePixel) {
    for (const Vec2& pixel : {Vec2(640, 360), Vec2(10, 700), Vec2(1200, 50)}) {
        const Ray ray = camera->ScreenPointToRay(pixel);
        EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
        const Vec3 start = camera->WorldToScreenPoint(ray.origin);
        ExpectNear(start, {pixel.x, pixel.y, camera->nearClip}, 1e-2f);
        // In perspective the rays of different pixels spread apart, yet a point further along one
        // ray must still project to the pixel it came from.
        const Vec3 far = camera->WorldToScreenPoint(ray.GetPoint(60.f));
        EXPECT_NEAR(far.x, pixel.x, 0.05f);
        EXPECT_NEAR(far.y, pixel.y, 0.05f);
        EXPECT_GT(far.z, start.z);
    }
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

class CameraBasicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Screen::SetSize(1280, 720);
        engine = std::make_unique<Engine>();
    }
    std::unique_ptr<Engine> engine;
};

// Field of view is vertical and orthographic size is half the height: the frame's edges land where
// those numbers say.
TEST_F(CameraBasicsTest, TheViewEdgesFollowFieldOfViewAndSize) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    const float depth = 10.f;
    // Half of a 60 degree view: at depth 10 the top edge lies 10 * tan(30°), about 5.77, above the
    // axis. The right edge is that times 16/9, about 10.26.
    const float top = depth * std::tan(glm::radians(30.f));
    ExpectNear(camera->WorldToScreenPoint({0, top, depth}), {640, 720, depth}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({top * 1280.f / 720.f, 0, depth}), {1280, 360, depth}, 1e-2f);

    camera->orthographic = true;
    ExpectNear(camera->WorldToScreenPoint({0, 5, 3}), {640, 720, 3}, 1e-2f);
    ExpectNear(camera->WorldToScreenPoint({-5.f * 1280.f / 720.f, -5, 3}), {0, 0, 3}, 1e-2f);

    // The camera must follow a size change made after its creation: with a square screen the half
    // width drops from 8.89 to 5, so x = 5 now lands on the right edge.
    Screen::SetSize(800, 800);
    ExpectNear(camera->WorldToScreenPoint({5, 5, 3}), {800, 800, 3}, 1e-2f);
}

TEST_F(CameraBasicsTest, MainIsTheFirstEnabledTaggedCameraElseTheFirstEnabled) {
    EXPECT_EQ(Camera::main(), nullptr);
    auto* ui = GameObject::Create("UICamera")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), ui);
    GameObject* worldObject = GameObject::Create("Main Camera");
    worldObject->tag = "MainCamera";
    auto* world = worldObject->AddComponent<Camera>();
    // The tagged camera wins although the untagged one was created first.
    EXPECT_EQ(Camera::main(), world);
    world->SetEnabled(false);
    EXPECT_EQ(Camera::main(), ui);
    world->SetEnabled(true);
    ui->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), world);
    GameObject::Destroy(worldObject);
    // The destroyed camera is checked for only after a full frame; the other one is still
    // inactive, so none is left to choose.
    engine->RunFrame(0.f);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraBasicsTest, LookAtCameraGivesTheCamerasForwardAndUp) {
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // The roll of 10 makes the up check meaningful, and the turned parent means that copying the
    // camera's rotation into the label's local rotation would fail.
    camera->transform().SetEulerAngles({35, 200, 10});
    GameObject* parent = GameObject::Create("Board");
    parent->transform().SetEulerAngles({0, 70, 0});
    GameObject* label = GameObject::Create("Label", &parent->transform());
    LookAtCamera(label->transform(), *camera);
    ExpectNear(label->transform().forward(), camera->transform().forward(), 1e-5f);
    ExpectNear(label->transform().up(), camera->transform().up(), 1e-5f);
}

}  // namespace
}  // namespace engine
