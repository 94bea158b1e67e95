// A camera that clears only depth and draws nothing puts its clear off until a later camera tests
// depth: the picture stays what every clear in its place would give, with fewer whole-screen clears.
// Draws in a real window (Xvfb in CI); skips without a display.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "fixtures/WindowedFixture.h"

namespace engine {
namespace {

constexpr int kOverlayLayer = 3;
constexpr int kEmptyLayer = 4;  // nothing sits on it

struct Case {
    const char* name;
    bool emptyCamera;  // a depth-only camera with nothing to draw, between the two
    bool overlay;      // a last camera that draws a box behind the world's, from the same eye
    ClearFlags overlayClear;
    bool overlayShows;  // the overlay's box covers the world's at the centre
    int depthClears;    // per frame
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class DepthClearTest : public test::WindowedFixture<::testing::TestWithParam<Case>> {
protected:
    void SetUp() override {
        if (!OpenWindow(320, 240)) GTEST_SKIP() << "no display: " << noDisplay;
    }

    static Camera* AddCamera(const char* name, int depth, ClearFlags clear, std::uint32_t mask) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition({0.f, 0.f, -10.f});
        auto* camera = go->AddComponent<Camera>();
        camera->depth = depth;
        camera->clearFlags = clear;
        camera->cullingMask = mask;
        return camera;
    }

    static void AddBox(const char* name, int layer, float z, glm::vec4 color) {
        GameObject* go = GameObject::Create(name);
        go->layer = layer;
        go->transform().SetPosition({0.f, 0.f, z});
        go->transform().SetLocalScale(Vec3(4.f));
        auto* r = go->AddComponent<MeshRenderer>();
        r->material.color = color;
        r->material.flags = Material::kUnlit;
    }

    // The colour at the middle of the picture after `frames` frames, 0..255.
    glm::ivec3 CentreAfter(int frames) {
        for (int i = 0; i < frames; ++i)
            desktop->renderer().Render(engine->scene(), Screen::width(), Screen::height());
        CapturedImage image;
        EXPECT_TRUE(desktop->renderer().Capture(image));
        const std::size_t at =
            (static_cast<std::size_t>(image.height / 2) * image.width + image.width / 2) * 4;
        return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
    }
};

TEST_P(DepthClearTest, PictureIsAsIfEveryCameraCleared) {
    const Case& c = GetParam();
    AddCamera("World", 0, ClearFlags::SolidColor, 1u);
    if (c.emptyCamera) AddCamera("Empty", 5, ClearFlags::DepthOnly, 1u << kEmptyLayer);
    if (c.overlay) AddCamera("Overlay", 10, c.overlayClear, 1u << kOverlayLayer);
    AddBox("Near", 0, 0.f, {1.f, 0.f, 0.f, 1.f});
    AddBox("Far", kOverlayLayer, 5.f, {0.f, 1.f, 0.f, 1.f});

    // Frames in a row: a clear put off in one frame must not leak into the next.
    const glm::ivec3 centre = CentreAfter(3);
    if (c.overlayShows)
        EXPECT_EQ(centre, glm::ivec3(0, 255, 0));
    else
        EXPECT_EQ(centre, glm::ivec3(255, 0, 0));
    EXPECT_EQ(desktop->renderer().LastStats().depthClears, c.depthClears);
}

INSTANTIATE_TEST_SUITE_P(
    Cameras, DepthClearTest,
    ::testing::Values(
        // Nothing after the empty camera tests depth: its clear is dropped.
        Case{"EmptyCameraLast", true, false, ClearFlags::Nothing, false, 1},
        // The overlay keeps the depth it finds: the put-off clear happens just before it.
        Case{"EmptyCameraThenOverlay", true, true, ClearFlags::Nothing, true, 2},
        // The overlay clears depth itself: one clear does for both.
        Case{"EmptyCameraThenClearingOverlay", true, true, ClearFlags::DepthOnly, true, 2},
        // Without the empty camera the overlay sees the world's depth and its box stays hidden.
        Case{"OverlayOnWorldDepth", false, true, ClearFlags::Nothing, false, 1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
