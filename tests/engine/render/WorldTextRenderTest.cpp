// A world text over a board, in a scene set up like the game's: a perspective main camera that also
// draws see-through meshes, and an orthographic UI camera far away that draws only its own layer.
// Draws in a real window (Xvfb in CI) and looks for the text's pixels; skips without a display.
// Set KILN_TEXT_SCREENSHOT=/some/prefix to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/window/Desktop.h"
#include "fixtures/WindowedFixture.h"

namespace engine {
namespace {

constexpr int kUiLayer = 5;
const glm::vec4 kWallColor{0.98f, 0.89f, 0.9f, 1.f};
const glm::vec4 kTextColor{0.1f, 0.6f, 0.15f, 1.f};  // green: nothing else in the scene has it

struct Case {
    const char* name;
    int width, height;
    bool glass;        // a see-through mesh shares the text's pass
    Vec3 cameraEuler;  // the main camera's turn; the text is turned to face it
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class WorldTextRenderTest : public test::WindowedFixture<::testing::TestWithParam<Case>> {
protected:
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) GTEST_SKIP() << "no display: " << noDisplay;
    }

    static MeshRenderer* AddBox(const char* name, const Vec3& position, const Vec3& scale, glm::vec4 color) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(position);
        go->transform().SetLocalScale(scale);
        auto* r = go->AddComponent<MeshRenderer>();
        r->material.color = color;
        return r;
    }

    // The board's wall, a glass pipe beside the text, the earning text 0.8 above a jump board.
    void BuildScene(const Case& c) {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->transform().SetEulerAngles(c.cameraEuler);
        eye->transform().SetPosition(Vec3(0.f, 1.f, 0.f) - eye->transform().forward() * 50.f);
        camera = eye->AddComponent<Camera>();
        camera->fieldOfView = 20.f;
        eye->AddComponent<CameraBackground>();
        GameObject* ui = GameObject::Create("UICamera");
        ui->transform().SetPosition({0.f, -5000.f, 0.f});
        auto* uiCamera = ui->AddComponent<Camera>();
        uiCamera->orthographic = true;
        uiCamera->clearFlags = ClearFlags::DepthOnly;
        uiCamera->cullingMask = 1u << kUiLayer;
        uiCamera->depth = 10;
        GameObject::Create("Directional Light")->AddComponent<Light>();

        AddBox("Backdrop", {0.5f, 1.f, 3.f}, {20.f, 17.f, 0.4f}, kWallColor);
        AddBox("JumpBoard", {-4.f, 0.f, 0.f}, {1.2f, 0.2f, 1.f}, {1.f, 0.48f, 0.36f, 1.f});
        if (c.glass) {
            MeshRenderer* pipe =
                AddBox("Pipe", {2.5f, 1.f, 0.f}, {1.f, 8.f, 1.f}, {0.66f, 0.85f, 1.f, 0.45f});
            pipe->material.flags = Material::kTransparent;
        }
        GameObject* fly = GameObject::Create("CoinFlyTxt");
        LookAtCamera(fly->transform(), *camera);
        fly->transform().SetPosition(Vec3(-4.f, 0.8f, 0.f) - fly->transform().forward());
        fly->transform().SetLocalScale(Vec3(0.1f));
        GameObject* label = GameObject::Create("Text (TMP)", &fly->transform());
        text = label->AddComponent<TextMesh>();
        text->text = "+1";
        text->fontSize = 16.f;
        text->color = kTextColor;
    }

    CapturedImage Shoot() {
        engine->RunFrames(3, 1.f / 60.f);
        desktop->renderer().Render(engine->scene(), Screen::width(), Screen::height());
        CapturedImage image;
        EXPECT_TRUE(desktop->renderer().Capture(image));
        if (const char* keep = std::getenv("KILN_TEXT_SCREENSHOT"))
            WritePng(std::string(keep) + GetParam().name + ".png", image);
        return image;
    }

    Camera* camera = nullptr;
    TextMesh* text = nullptr;
};

// The colour of the picture at a screen point (origin bottom-left), 0..255.
glm::vec3 ColourAt(const CapturedImage& image, const Vec3& screen) {
    const int x = static_cast<int>(screen.x), y = image.height - 1 - static_cast<int>(screen.y);
    const std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
    return {px[0], px[1], px[2]};
}

bool LooksLikeText(const std::uint8_t* px) {
    return px[1] > 100 && px[0] < 110 && px[2] < 110 && px[1] > px[0] + 40;
}

// Counts text-coloured pixels inside and outside a box of one em around the text's screen point.
TEST_P(WorldTextRenderTest, EarningTextShowsOverTheBoardFacingTheCamera) {
    const Case& c = GetParam();
    BuildScene(c);
    const CapturedImage image = Shoot();
    ASSERT_EQ(image.width, c.width);
    ASSERT_EQ(image.height, c.height);

    const Transform& label = text->transform();
    const Vec3 centre = camera->WorldToScreenPoint(label.position());
    const float em =
        camera->WorldToScreenPoint(label.position() + camera->transform().up() * 1.6f).y - centre.y;
    ASSERT_GT(em, 12.f) << "the text is too small to read";
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
            if (!LooksLikeText(px)) continue;
            const float sx = static_cast<float>(x) - centre.x;
            const float sy = static_cast<float>(image.height - 1 - y) - centre.y;
            (std::abs(sx) < em && std::abs(sy) < em ? inside : outside)++;
        }
    }
    // "+1" in strokes about a tenth of an em thick covers well over em^2 / 20 pixels.
    EXPECT_GT(inside, static_cast<int>(em * em / 20.f))
        << "em " << em << " px at " << centre.x << "," << centre.y;
    EXPECT_EQ(outside, 0);
}

// Where the text meets the wall, pixels take colours in between: glyphs rasterised at about the
// drawn size and filtered. A raster several times the drawn size, sampled without mip levels,
// gives mostly hard steps instead (fewer partial pixels than full ones).
TEST_P(WorldTextRenderTest, EarningTextEdgesBlendIntoTheWall) {
    BuildScene(GetParam());
    text->fontSize = 4.f;  // an em of about 16 pixels at 1280 x 720, as small as the game draws them
    const CapturedImage image = Shoot();
    const Vec3 centre = camera->WorldToScreenPoint(text->transform().position());
    // Some way left of the text, at its height, only the wall shows.
    const glm::vec3 wall = ColourAt(image, centre - Vec3(60.f, 0.f, 0.f));
    const glm::vec3 ink = glm::vec3(kTextColor) * 255.f;
    const int em = static_cast<int>(
        camera->WorldToScreenPoint(text->transform().position() + camera->transform().up() * 0.4f).y -
        centre.y);
    int partial = 0, full = 0;
    for (int dy = -em; dy <= em; ++dy) {
        for (int dx = -em; dx <= em; ++dx) {
            const glm::vec3 c = ColourAt(image, centre + Vec3(dx, dy, 0.f));
            // How far along the line from the wall's colour to the text's this pixel lies.
            const float t = glm::dot(c - wall, ink - wall) / glm::dot(ink - wall, ink - wall);
            if (glm::length(c - glm::mix(wall, ink, t)) > 40.f) continue;  // off the line: not text
            if (t > 0.85f)
                ++full;
            else if (t > 0.15f)
                ++partial;
        }
    }
    ASSERT_GT(full, 10) << "partial " << partial;
    EXPECT_GT(partial * 10, full * 11) << "full " << full << " partial " << partial;
}

INSTANTIATE_TEST_SUITE_P(Scenes, WorldTextRenderTest,
                         ::testing::Values(Case{"WideWithGlass", 1280, 720, true, {0.f, 0.f, 0.f}},
                                           Case{"TallWithGlass", 720, 1280, true, {0.f, 0.f, 0.f}},
                                           Case{"TiltedWithGlass", 1280, 720, true, {12.f, -20.f, 0.f}},
                                           Case{"WideNoGlass", 1280, 720, false, {0.f, 0.f, 0.f}}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace engine
