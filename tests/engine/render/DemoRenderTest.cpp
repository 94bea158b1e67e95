// Draws the demo scene in a real window (Xvfb in CI) and checks the screenshot's pixels. Skips when
// no display can be opened. Set KILN_DEMO_SCREENSHOT=/some/file.png to keep the picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <stb_image.h>
#include <unistd.h>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DemoScene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Desktop.h"
#include "fixtures/WindowedFixture.h"

namespace engine {
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // (x, y) in screen pixels, origin bottom-left.
    glm::ivec3 At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(height - 1 - y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

Picture Load(const std::string& path) {
    Picture p;
    int channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return p;
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

// Hue without brightness: light and shade scale a colour, they do not turn it.
glm::vec3 Chroma(glm::vec3 rgb) {
    const float sum = rgb.r + rgb.g + rgb.b;
    return sum > 0.f ? rgb / sum : glm::vec3(1.f / 3.f);
}

class DemoRenderTest : public test::WindowedFixture<> {
protected:
    void SetUp() override {
        if (!OpenWindow(1280, 720)) GTEST_SKIP() << "no display: " << noDisplay;
        demo = BuildDemoScene();
        FillDemoUi(ui, Screen::width(), Screen::height());
        desktop->renderer().SetUiDrawList(&ui);
        engine->RunFrames(20, 1.f / 60.f);
    }
    Picture Shoot(const std::string& name) {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("kiln_" + name + "_" + std::to_string(getpid()) + ".png"))
                                     .string();
        EXPECT_TRUE(desktop->WriteScreenshot(path));
        Picture p = Load(path);
        std::filesystem::remove(path);
        if (const char* keep = std::getenv("KILN_DEMO_SCREENSHOT")) desktop->WriteScreenshot(keep);
        return p;
    }
    glm::ivec2 OnScreen(const Vec3& world) const {
        const Vec3 s = demo.camera->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }

    DemoScene demo;
    UiDrawList ui;
};

TEST_F(DemoRenderTest, ScreenshotShowsBoardsBallsAndUiOverAGradient) {
    const Picture p = Shoot("demo");
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    EXPECT_TRUE(log->Contains(LogType::Info, "Window: SDL2 window 1280x720"));

    // Every board colour shows up over a good area, and the box no camera draws does not.
    int palette[6] = {};
    int magenta = 0;
    for (int y = 0; y < p.height; ++y) {
        for (int x = 0; x < p.width; ++x) {
            const glm::vec3 c = glm::vec3(p.At(x, y)) / 255.f;
            magenta += c.r > 0.8f && c.g < 0.25f && c.b > 0.8f;
            for (int i = 0; i < 6; ++i)
                palette[i] += glm::length(Chroma(c) - Chroma(glm::vec3(DemoPalette(i)))) < 0.04f;
        }
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(palette[i], 400) << "palette colour " << i;
    EXPECT_EQ(magenta, 0);

    // A ball shows the ball's colour below its centre, away from the highlight.
    const MeshRenderer* ball = demo.balls[demo.balls.size() / 2];
    const Transform& eye = demo.camera->transform();
    const glm::ivec2 at =
        OnScreen(ball->transform().position() - eye.up() * (0.25f * ball->transform().lossyScale().x));
    const glm::vec3 seen = glm::vec3(p.At(at.x, at.y)) / 255.f;
    EXPECT_LT(glm::length(Chroma(seen) - Chroma(glm::vec3(ball->material.color))), 0.06f)
        << "at " << at.x << "," << at.y << " saw " << seen.r << " " << seen.g << " " << seen.b;

    // The UI is drawn unlit over everything: the coin pill has its exact colour.
    const glm::ivec3 pill = p.At(140, 720 - 32);
    EXPECT_NEAR(pill.r, 255, 2);
    EXPECT_NEAR(pill.g, 219, 2);
    EXPECT_NEAR(pill.b, 82, 2);
}

// The screenshot is read in strips of rows while it is encoded; the file must still hold the very
// picture a whole read gives, upright, and a strip must be those rows of it.
TEST_F(DemoRenderTest, AScreenshotReadInStripsIsTheWholePicture) {
    const Picture file = Shoot("strips");
    CapturedImage whole;
    ASSERT_TRUE(desktop->renderer().Capture(whole));
    ASSERT_EQ(file.width, whole.width);
    ASSERT_EQ(file.height, whole.height);
    EXPECT_TRUE(file.rgba == whole.rgba);

    const std::size_t row = static_cast<std::size_t>(whole.width) * 4;
    std::vector<std::uint8_t> strip(row * 7);
    ASSERT_TRUE(desktop->renderer().CaptureRows(100, 7, strip));
    EXPECT_TRUE(std::equal(strip.begin(), strip.end(), whole.rgba.begin() + 100 * row));
    EXPECT_FALSE(desktop->renderer().CaptureRows(whole.height - 3, 7, strip));  // past the bottom
    EXPECT_FALSE(desktop->renderer().CaptureRows(-1, 7, strip));
    EXPECT_FALSE(desktop->renderer().CaptureRows(0, 8, strip));  // more rows than the buffer holds
}

TEST_F(DemoRenderTest, GradientFillsWhereNothingIsAndClipRectsCutTheUi) {
    const float vignette = RenderSettings::Current().vignette;
    RenderSettings::Current().vignette = 0.f;
    const Picture p = Shoot("clip");
    ASSERT_EQ(p.width, 1280);
    // The top-left corner below the bar is open sky: the gradient's colour for that height.
    const int y = 720 - 90;
    const float v = (static_cast<float>(y) + 0.5f) / 720.f;
    const glm::vec4 expected =
        glm::mix(glm::vec4(0.96f, 0.93f, 0.86f, 1.f), glm::vec4(0.55f, 0.78f, 0.97f, 1.f), v);
    const glm::ivec3 sky = p.At(4, y);
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(sky[c], expected[c] * 255.f, 3.f) << "channel " << c;
    // With the vignette the corner darkens a little, each channel alike.
    RenderSettings::Current().vignette = vignette;
    const glm::ivec3 shaded = Shoot("vignette").At(4, y);
    for (int c = 0; c < 3; ++c) {
        const float k = static_cast<float>(shaded[c]) / static_cast<float>(sky[c]);
        EXPECT_GT(k, 1.f - vignette - 0.02f) << "channel " << c;
        EXPECT_LT(k, 1.f - 0.4f * vignette) << "channel " << c;
    }

    // The list's last row straddles the bottom of its viewport: drawn above the edge, not below.
    const glm::ivec3 inside = p.At(1280 - 120, 360 - 95);
    const glm::ivec3 outside = p.At(1280 - 120, 360 - 120);
    EXPECT_GE(std::min({inside.r, inside.g, inside.b}), 232);
    EXPECT_LT(std::min({outside.r, outside.g, outside.b}), 232);
}

TEST_F(DemoRenderTest, ImpostorAndMeshSpheresLookAlike) {
    const MeshRenderer* ball = demo.balls[demo.balls.size() / 3];
    const glm::ivec2 at = OnScreen(ball->transform().position());
    RenderSettings::Current().sphereImpostors = true;
    const glm::vec3 impostor = glm::vec3(Shoot("impostor").At(at.x, at.y));
    RenderSettings::Current().sphereImpostors = false;
    const glm::vec3 mesh = glm::vec3(Shoot("mesh").At(at.x, at.y));
    EXPECT_LT(glm::length(impostor - mesh), 30.f)
        << "impostor " << impostor.r << " " << impostor.g << " " << impostor.b << " mesh " << mesh.r << " "
        << mesh.g << " " << mesh.b;
    EXPECT_LT(glm::length(Chroma(mesh / 255.f) - Chroma(glm::vec3(ball->material.color))), 0.06f);
}

// A ball reads as a glossy sphere drawn either way: somewhere inside it a highlight far brighter
// than anywhere on its rim, which turns away from the light and the eye.
TEST_F(DemoRenderTest, BallsShowAHighlightBrighterThanTheirRim) {
    const MeshRenderer* ball = demo.balls[demo.balls.size() / 3];
    const Transform& eye = demo.camera->transform();
    const Vec3 centre = ball->transform().position();
    const float radius = 0.5f * ball->transform().lossyScale().x;
    const glm::ivec2 c = OnScreen(centre);
    const auto pixels = static_cast<float>(OnScreen(centre + eye.right() * radius).x - c.x);
    ASSERT_GT(pixels, 6.f) << "the ball is too small to look at";
    const auto luma = [](const glm::ivec3& px) { return 0.3f * px.r + 0.59f * px.g + 0.11f * px.b; };
    for (bool impostors : {true, false}) {
        RenderSettings::Current().sphereImpostors = impostors;
        const Picture p = Shoot(impostors ? "gloss_impostor" : "gloss_mesh");
        float brightest = 0.f, rim = 0.f;
        const int r = static_cast<int>(pixels * 0.8f);
        for (int dy = -r; dy <= r; ++dy)
            for (int dx = -r; dx <= r; ++dx)
                if (dx * dx + dy * dy <= r * r)
                    brightest = std::max(brightest, luma(p.At(c.x + dx, c.y + dy)));
        for (int k = 0; k < 16; ++k) {
            const float a = 6.2831853f * static_cast<float>(k) / 16.f;
            const glm::ivec2 at(c.x + static_cast<int>(std::lround(0.85f * pixels * std::cos(a))),
                                c.y + static_cast<int>(std::lround(0.85f * pixels * std::sin(a))));
            rim = std::max(rim, luma(p.At(at.x, at.y)));
        }
        EXPECT_GT(brightest, rim + 50.f) << (impostors ? "impostor" : "mesh") << " rim " << rim;
        EXPECT_GT(brightest, 215.f) << (impostors ? "impostor" : "mesh");
    }
}

}  // namespace
}  // namespace engine
