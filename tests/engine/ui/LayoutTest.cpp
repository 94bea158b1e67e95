/*
 * Checks the rectangles that UI layout produces against arithmetic done by hand. The parameterised
 * tests set a screen size, build a scaled canvas in front of a UI camera, add anchored elements,
 * run a layout and compare pixels, sizes and projected corners with values derived from the scale.
 * The later tests use a canvas where one unit is one pixel, so their expected numbers are literal.
 * Screen rectangles are read after a Layout call, while rect() and anchoredPosition() are also
 * read without one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/Camera.h"

namespace engine::test {
namespace {

// Compares edge by edge, so a failure tells which side is off; the label says which screen it was
// on.
void ExpectRectNear(const UiRect& actual, const UiRect& expected, float tolerance, const std::string& what) {
    EXPECT_NEAR(actual.min.x, expected.min.x, tolerance) << what;
    EXPECT_NEAR(actual.min.y, expected.min.y, tolerance) << what;
    EXPECT_NEAR(actual.max.x, expected.max.x, tolerance) << what;
    EXPECT_NEAR(actual.max.y, expected.max.y, tolerance) << what;
}

// The match value is the exponent of the height ratio: 0 scales by width alone, 1 by height alone,
// 0.5 takes their geometric mean.
struct ScreenCase {
    int width, height;
    float match;
};

class CanvasLayoutTest : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {
protected:
    // A scaled canvas on an orthographic UI camera, as the game's UI root sets it up.
    Canvas* MakeScaledCanvas(float match, bool orthographic) {
        auto* cameraObject = GameObject::Create("UICamera");
        camera = cameraObject->AddComponent<Camera>();
        camera->orthographic = orthographic;
        camera->orthographicSize = 5.f;
        // Moving and turning the camera makes the corner test depend on its whole transform. With
        // a camera at the origin looking straight ahead, a missing rotation or offset would go
        // unnoticed.
        cameraObject->transform().SetPosition({3.f, -2.f, -50.f});
        cameraObject->transform().SetEulerAngles({0.f, 20.f, 0.f});
        RectTransform* rect = RectTransform::Create("Canvas");
        auto* canvas = rect->gameObject().AddComponent<Canvas>();
        canvas->worldCamera = camera;
        // Distance from the camera to the canvas plane; the corner test expects it back as the
        // projected depth.
        canvas->planeDistance = 40.f;
        auto* scaler = rect->gameObject().AddComponent<CanvasScaler>();
        scaler->matchWidthOrHeight = match;
        return canvas;
    }
    Camera* camera = nullptr;
};

// The reference is 750 x 1350; matching blends the width and height ratios in log space.
float ExpectedScale(const ScreenCase& c) {
    // Worked example: 1280 x 720 gives ratios 1.707 and 0.533, so a match of 0.5 yields sqrt(1.707
    // * 0.533) = 0.954. With a match of 0 the same screen scales by 1.707.
    const float w = static_cast<float>(c.width) / 750.f, h = static_cast<float>(c.height) / 1350.f;
    return std::pow(w, 1.f - c.match) * std::pow(h, c.match);
}

TEST_P(CanvasLayoutTest, AnchorsPlaceElementsOnEveryScreen) {
    const ScreenCase c = GetParam();
    Screen::SetSize(c.width, c.height);
    Canvas* canvas = MakeScaledCanvas(c.match, true);
    // Top-right badge, a stretched panel with 20-unit margins, and a child centred in that panel.
    RectTransform* badge = RectTransform::Create("Badge", &canvas->transform());
    // Anchors and pivot all sit in the top-right corner, so the anchored position is the offset of
    // the badge's own corner from the canvas corner: 10 units in and 20 down.
    badge->SetAnchors({1, 1}, {1, 1});
    badge->SetPivot({1, 1});
    badge->SetSizeDelta({100, 50});
    badge->SetAnchoredPosition({-10, -20});
    RectTransform* panel = RectTransform::Create("Panel", &canvas->transform());
    panel->SetAnchors({0, 0}, {1, 1});
    // With the anchors spread over the parent, the size delta is added to the parent's size, so
    // -40 leaves 20 units on each side.
    panel->SetSizeDelta({-40, -40});
    RectTransform* inner = RectTransform::Create("Inner", &panel->transform());
    inner->SetSizeDelta({60, 30});
    inner->SetAnchoredPosition({5, 0});
    UiSystem::Instance().Layout();

    const float s = ExpectedScale(c);
    const float W = static_cast<float>(c.width), H = static_cast<float>(c.height);
    EXPECT_NEAR(canvas->scaleFactor(), s, 1e-4f);
    // The canvas is measured in its own units: at a scale of 0.954 a 1280 pixel screen is about
    // 1342 units wide.
    EXPECT_NEAR(canvas->size().x, W / s, 1e-2f);
    const std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    // The right edge is 10 units in and the badge is 100 wide, so its left edge is 110 in;
    // vertically 20 + 50 gives 70. Units become pixels through s.
    ExpectRectNear(badge->screenRect(), {{W - 110 * s, H - 70 * s}, {W - 10 * s, H - 20 * s}}, 1e-2f, what);
    ExpectRectNear(panel->screenRect(), {{20 * s, 20 * s}, {W - 20 * s, H - 20 * s}}, 1e-2f, what);
    const Vec2 mid(W * 0.5f + 5 * s, H * 0.5f);
    ExpectRectNear(inner->screenRect(), {mid - Vec2(30, 15) * s, mid + Vec2(30, 15) * s}, 1e-2f, what);
    EXPECT_NEAR(panel->rect().width(), W / s - 40.f, 1e-2f);
}

TEST_P(CanvasLayoutTest, WorldCornersProjectOntoTheScreenRectangle) {
    // Under perspective the canvas must be sized to fill the view at its plane distance, which an
    // orthographic camera alone would not test.
    for (bool orthographic : {true, false}) {
        const ScreenCase c = GetParam();
        Screen::SetSize(c.width, c.height);
        Canvas* canvas = MakeScaledCanvas(c.match, orthographic);
        RectTransform* button = RectTransform::Create("Button", &canvas->transform());
        button->SetAnchors({0.25f, 0.f}, {0.25f, 0.f});
        button->SetSizeDelta({120, 80});
        button->SetAnchoredPosition({0, 200});
        UiSystem::Instance().Layout();

        Vec3 corners[4];
        button->GetWorldCorners(corners);
        const UiRect& r = button->screenRect();
        // Corner order is bottom-left, top-left, top-right, bottom-right, with y pointing up. The
        // loop compares index by index, so a different order fails.
        const Vec2 expected[4] = {r.min, {r.min.x, r.max.y}, r.max, {r.max.x, r.min.y}};
        for (int i = 0; i < 4; ++i) {
            const Vec3 projected = camera->WorldToScreenPoint(corners[i]);
            EXPECT_NEAR(projected.x, expected[i].x, 0.05f) << "corner " << i << " ortho " << orthographic;
            EXPECT_NEAR(projected.y, expected[i].y, 0.05f) << "corner " << i << " ortho " << orthographic;
            EXPECT_NEAR(projected.z, 40.f, 1e-2f);
        }
        // The canvas plane maps pixels to world points and back.
        const Vec2 pixel(123, 456);
        const Vec2 back = canvas->WorldToScreenPoint(canvas->ScreenToWorldPoint(pixel));
        EXPECT_NEAR(back.x, pixel.x, 0.05f);
        EXPECT_NEAR(back.y, pixel.y, 0.05f);
        // Both objects go before the next pass, which builds another canvas and camera under the
        // same names.
        GameObject::Destroy(&canvas->gameObject());
        GameObject::Destroy(&camera->gameObject());
    }
}

// Landscape and portrait at an even blend, the reference size where the scale is exactly 1, then
// the two extremes: width only and height only.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasLayoutTest,
                         ::testing::Values(ScreenCase{1280, 720, 0.5f}, ScreenCase{720, 1280, 0.5f},
                                           ScreenCase{750, 1350, 0.5f}, ScreenCase{1280, 720, 0.f},
                                           ScreenCase{720, 1280, 1.f}));

using RectTransformTest = UiFixture;

TEST_F(RectTransformTest, AnchoredPositionSurvivesParentResizeAndFollowsTransformMoves) {
    Canvas* canvas = MakePixelCanvas();
    RectTransform* parent = MakeRect("Parent", canvas, {100, 100}, {200, 100});
    RectTransform* child = RectTransform::Create("Child", &parent->transform());
    child->SetAnchors({1, 0.5f}, {1, 0.5f});
    child->SetSizeDelta({20, 20});
    child->SetAnchoredPosition({-15, 0});
    UiSystem::Instance().Layout();
    // The parent's right edge is at 100 + 200 = 300 and its middle at y 150. The child's centre is
    // 15 left of that, at (285, 150), with 10 on each side.
    EXPECT_EQ(child->screenRect(), (UiRect{{275, 140}, {295, 160}}));

    parent->SetSizeDelta({400, 100});  // the child stays pinned to the right edge
    UiSystem::Instance().Layout();
    // The parent's left edge stays at 100, so its right edge is now 500 and the child's centre
    // 485.
    EXPECT_EQ(child->screenRect(), (UiRect{{475, 140}, {495, 160}}));
    EXPECT_EQ(child->anchoredPosition(), Vec2(-15, 0));

    // A tween moving the Transform moves the element, and the anchored position says so at once.
    child->transform().SetLocalPosition(child->transform().localPosition() + Vec3(0, 30, 0));
    EXPECT_EQ(child->anchoredPosition(), Vec2(-15, 30));
    UiSystem::Instance().Layout();
    EXPECT_EQ(child->screenRect(), (UiRect{{475, 170}, {495, 190}}));
    // Scale on the Transform scales the on-screen rectangle around the pivot.
    child->transform().SetLocalScale({2, 2, 1});
    UiSystem::Instance().Layout();
    // The pivot is the centre, (485, 180), and stays put while the half size grows from 10 to 20.
    EXPECT_EQ(child->screenRect(), (UiRect{{465, 160}, {505, 200}}));
}

// No Layout call appears here: rect() has to work out the size from the anchors and the parent by
// itself.
TEST_F(RectTransformTest, RectIsComputedOnDemandBeforeAnyLayout) {
    Canvas* canvas = MakePixelCanvas();
    RectTransform* bar = RectTransform::Create("Bar", &canvas->transform());
    bar->SetAnchors({0, 1}, {1, 1});
    bar->SetPivot({0.5f, 1});
    bar->SetSizeDelta({-100, 80});
    // The anchors span the canvas width, so 800 - 100 = 700. Vertically they coincide, so the size
    // delta is the height itself.
    EXPECT_EQ(bar->rect().size(), Vec2(700, 80));
    // Axis 0 is the width. The anchors remain 800 apart, so the call has to arrive at a size delta
    // of 300 - 800 = -500 rather than storing 300.
    bar->SetSizeWithCurrentAnchors(0, 300);
    EXPECT_EQ(bar->rect().size(), Vec2(300, 80));
}

}  // namespace
}  // namespace engine::test
