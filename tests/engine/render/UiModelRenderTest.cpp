// 3D models shown inside the UI, drawn in a real window (Xvfb in CI): a model that is a child of a
// panel shows over that panel and under whatever the UI draws after it. Skips without a display.
// Set KILN_UI_MODEL_SCREENSHOT=/some/prefix to keep the pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Desktop.h"
#include "fixtures/WindowedFixture.h"

namespace engine {
namespace {

constexpr int kUiLayer = 5;
const glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1.f};
const glm::vec4 kGreen{0.1f, 0.8f, 0.2f, 1.f};
const glm::vec4 kBlue{0.1f, 0.2f, 0.9f, 1.f};
const glm::vec4 kWhite{1.f};

enum class Hue { Red, Green, Blue, White, Other };

const char* Name(Hue h) {
    const char* names[] = {"red", "green", "blue", "white", "other"};
    return names[static_cast<int>(h)];
}

struct Size {
    int width, height;
};

void PrintTo(const Size& s, std::ostream* os) {
    *os << s.width << "x" << s.height;
}

class UiModelRenderTest : public test::WindowedFixture<::testing::TestWithParam<Size>> {
protected:
    void SetUp() override {
        if (!OpenWindow(GetParam().width, GetParam().height)) GTEST_SKIP() << "no display: " << noDisplay;
        UiSystem::Install(*engine);
        desktop->renderer().SetUiDrawList(&UiSystem::Instance().DrawList());
        BuildCameras();
    }
    // A grey world camera, and the UI camera far below it that sees only the UI layer.
    void BuildCameras() {
        auto* world = GameObject::Create("Main Camera")->AddComponent<Camera>();
        world->backgroundColor = {0.5f, 0.5f, 0.5f, 1.f};
        world->cullingMask = 1u;
        GameObject* ui = GameObject::Create("UICamera");
        ui->layer = kUiLayer;
        ui->transform().SetPosition({0.f, -5000.f, 0.f});
        uiCamera = ui->AddComponent<Camera>();
        uiCamera->orthographic = true;
        uiCamera->clearFlags = ClearFlags::DepthOnly;
        uiCamera->cullingMask = 1u << kUiLayer;
        uiCamera->depth = 10;
    }

    Canvas* MakeCanvas(const char* name, int sortingOrder) {
        RectTransform* rect = RectTransform::Create(name);
        rect->gameObject().layer = kUiLayer;
        auto* canvas = rect->gameObject().AddComponent<Canvas>();
        canvas->worldCamera = uiCamera;
        canvas->sortingOrder = sortingOrder;
        rect->gameObject().AddComponent<CanvasScaler>()->uiScaleMode = ScaleMode::ConstantPixelSize;
        return canvas;
    }

    // A panel of `size` pixels whose centre sits `offset` pixels from its parent's centre.
    static Image* MakePanel(const char* name, Component* parent, Vec2 offset, Vec2 size, glm::vec4 color) {
        RectTransform* rect = RectTransform::Create(name, &parent->transform());
        rect->gameObject().layer = kUiLayer;
        rect->SetAnchors(Vec2(0.5f), Vec2(0.5f));
        rect->SetPivot(Vec2(0.5f));
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(offset);
        auto* image = rect->gameObject().AddComponent<Image>();
        image->color = color;
        return image;
    }

    // A box of `size` canvas units on the panel's centre, `depth` units behind it.
    static void AddModel(Component* panel, float size, glm::vec4 color, float depth = 0.f) {
        GameObject* model = GameObject::Create("Model", &panel->transform());
        model->layer = kUiLayer;
        model->transform().SetLocalPosition({0.f, 0.f, depth});
        model->transform().SetLocalScale(Vec3(size));
        auto* r = model->AddComponent<MeshRenderer>();
        r->SetMesh(MeshKind::Box);
        r->material.color = color;
    }

    Hue At(Vec2 offsetFromCentre) {
        if (image.rgba.empty()) {
            engine->RunFrames(2, 1.f / 60.f);
            UiSystem::Instance().BuildDrawList();
            desktop->renderer().Render(engine->scene(), Screen::width(), Screen::height());
            EXPECT_TRUE(desktop->renderer().Capture(image));
            if (const char* keep = std::getenv("KILN_UI_MODEL_SCREENSHOT")) {
                std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
                std::replace(name.begin(), name.end(), '/', '_');
                WritePng(std::string(keep) + name + ".png", image);
            }
        }
        const int x = image.width / 2 + static_cast<int>(offsetFromCentre.x);
        const int y = image.height / 2 - static_cast<int>(offsetFromCentre.y);  // rows run top down
        const std::uint8_t* px = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
        const int r = px[0], g = px[1], b = px[2];
        Hue hue = Hue::Other;
        if (r > 200 && g > 200 && b > 200)
            hue = Hue::White;
        else if (r > g + 60 && r > b + 60)
            hue = Hue::Red;
        else if (g > r + 60 && g > b + 60)
            hue = Hue::Green;
        else if (b > r + 60 && b > g + 60)
            hue = Hue::Blue;
        return hue;
    }

    Camera* uiCamera = nullptr;
    CapturedImage image;
};

#define EXPECT_HUE(label, offset, hue) EXPECT_EQ(std::string(Name(At(offset))), Name(hue)) << label

// A red box on a white window panel; a blue strip later in the same window covers its left part,
// and a blue window of a later canvas covers the bottom of the screen.
TEST_P(UiModelRenderTest, ModelShowsOverItsPanelAndUnderWhatIsDrawnAfterIt) {
    Canvas* normal = MakeCanvas("NormalCanvas", 0);
    Image* panel = MakePanel("Panel", normal, {0.f, 0.f}, {400.f, 400.f}, kWhite);
    AddModel(panel, 200.f, kRed);
    MakePanel("Strip", panel, {-80.f, 0.f}, {40.f, 400.f}, kBlue);
    Canvas* modal = MakeCanvas("ModalCanvas", 10);
    MakePanel("Window", modal, {0.f, -100.f}, {2000.f, 100.f}, kBlue);

    EXPECT_HUE("box centre", Vec2(20.f, 40.f), Hue::Red);
    EXPECT_HUE("panel beside the box", Vec2(150.f, 40.f), Hue::White);
    EXPECT_HUE("strip over the box", Vec2(-80.f, 40.f), Hue::Blue);
    EXPECT_HUE("later window over the box", Vec2(20.f, -80.f), Hue::Blue);
}

// A model in a later canvas lies deeper than one in an earlier canvas, yet shows over it: the
// depth of one canvas's models never hides the next canvas's.
TEST_P(UiModelRenderTest, LaterCanvasModelShowsOverAnEarlierCanvasModel) {
    Image* back = MakePanel("Back", MakeCanvas("NormalCanvas", 0), {0.f, 0.f}, {400.f, 400.f}, kWhite);
    AddModel(back, 200.f, kRed, -150.f);
    Image* front = MakePanel("Front", MakeCanvas("ModalCanvas", 10), {60.f, 0.f}, {1.f, 1.f}, kWhite);
    AddModel(front, 100.f, kGreen, 150.f);

    EXPECT_HUE("earlier canvas's box", Vec2(-60.f, 0.f), Hue::Red);
    EXPECT_HUE("later canvas's box", Vec2(60.f, 0.f), Hue::Green);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiModelRenderTest, ::testing::Values(Size{1280, 720}, Size{720, 1280}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace engine
