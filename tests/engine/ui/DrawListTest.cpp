/*
 * Examines the vertices, indices and commands that the UI system generates for a small canvas.
 * Each test sets up panels, has the draw list built directly or by a frame, and measures the
 * geometry through its signed area and bounding box instead of comparing whole vertex arrays. The
 * number and order of commands matter too, since a change of texture or clipping starts a new one.
 * Coordinates are canvas units with y pointing up.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/TextureImage.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine::test {
namespace {

// Area covered by the triangles of one command.
float Area(const UiDrawList& list, const UiDrawCommand& cmd) {
    // Half the cross product of two edges, summed per triangle. It is signed: a clockwise triangle
    // subtracts, so wrong winding shows up as missing area, and overlapping triangles count twice.
    float area = 0.f;
    for (std::uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 3) {
        const glm::vec2 a = list.vertices[list.indices[i]].position;
        const glm::vec2 b = list.vertices[list.indices[i + 1]].position;
        const glm::vec2 c = list.vertices[list.indices[i + 2]].position;
        area += 0.5f * ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    return area;
}

UiRect Bounds(const UiDrawList& list) {
    // Starts inside out so that the first vertex replaces both corners. An empty list returns this
    // inverted rectangle.
    UiRect r{Vec2(1e9f), Vec2(-1e9f)};
    for (const UiVertex& v : list.vertices) {
        r.min = glm::min(r.min, v.position);
        r.max = glm::max(r.max, v.position);
    }
    return r;
}

using DrawListTest = UiFixture;

TEST_F(DrawListTest, RoundedPanelIsOneUntexturedCommandInsideItsRect) {
    Canvas* canvas = MakePixelCanvas();
    Image* panel = MakePanel("Panel", canvas, {100, 100}, {200, 100});
    panel->color = {0.2f, 0.4f, 0.6f, 1.f};
    panel->cornerRadius = 20.f;
    const UiDrawList& list = UiSystem::Instance().BuildDrawList();
    ASSERT_EQ(list.commands.size(), 1u);
    EXPECT_EQ(list.commands[0].texture, nullptr);
    EXPECT_FALSE(list.commands[0].clip);
    EXPECT_EQ(Bounds(list), (UiRect{{100, 100}, {300, 200}}));
    // Area of a rounded rectangle: w h - (4 - pi) r^2, a little less for the chords.
    const float exact = 200.f * 100.f - (4.f - 3.14159265f) * 400.f;
    // The exact area is about 19657 and the tolerance about 197. A plain rectangle with 20000
    // would miss by 343, so square corners fail here.
    EXPECT_NEAR(Area(list, list.commands[0]), exact, 0.01f * exact);
    // The corner arcs are drawn as chords, which lie inside the true curve, so the area must come
    // out smaller.
    EXPECT_LT(Area(list, list.commands[0]), exact);
    for (const UiVertex& v : list.vertices) {
        EXPECT_EQ(v.color, panel->color);
        // No vertex in the cut-off corner squares beyond the arc.
        const Vec2 c(v.position.x < 200 ? 120 : 280, v.position.y < 150 ? 120 : 180);
        // The panel's centre is (200, 150) and its straight edges reach 80 and 30 from it. A
        // vertex beyond both lies in a corner square and must be within the radius of that
        // corner's centre; one at (100, 120) is exactly 30 away in y and is skipped.
        const bool inCornerSquare = std::abs(v.position.x - 200) > 80 && std::abs(v.position.y - 150) > 30;
        if (inCornerSquare) {
            EXPECT_LE(glm::length(Vec2(v.position) - c), 20.f + 1e-3f);
        }
    }
}

TEST_F(DrawListTest, MaskedChildIsScissoredAndCulledOutsideTheMask) {
    Canvas* canvas = MakePixelCanvas();
    Image* viewport = MakePanel("Viewport", canvas, {100, 100}, {200, 200});
    viewport->gameObject().AddComponent<RectMask>();
    // Positions are relative to the viewport, so this panel spans y 250 to 350 on screen while the
    // mask ends at 300.
    MakePanel("Visible", viewport, {50, 150}, {100, 100});  // pokes out above
    MakePanel("Hidden", viewport, {50, 400}, {100, 50});    // wholly outside
    MakePanel("After", canvas, {0, 0}, {10, 10});
    const UiDrawList& list = UiSystem::Instance().BuildDrawList();
    ASSERT_EQ(list.commands.size(), 3u);
    EXPECT_FALSE(list.commands[0].clip);  // the viewport's own panel
    EXPECT_TRUE(list.commands[1].clip);
    // The clip rectangle holds position and size, not two corners: the mask's far corner would be
    // (300, 300).
    EXPECT_EQ(list.commands[1].clipRect, glm::vec4(100, 100, 200, 200));
    EXPECT_EQ(list.commands[1].indexCount, 6u);  // only the visible child
    EXPECT_FALSE(list.commands[2].clip);         // back outside the mask
    // Three quads of four vertices each: viewport, visible child and the last panel. The hidden
    // child adds none.
    EXPECT_EQ(list.vertices.size(), 12u);
}

TEST_F(DrawListTest, FilledImagesCoverTheirShareOfTheRect) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        UiRect bounds;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0, 0.25f, {{0, 0}, {25, 100}}},
        {FillMethod::Horizontal, 1, 0.25f, {{75, 0}, {100, 100}}},
        {FillMethod::Vertical, 0, 0.5f, {{0, 0}, {100, 50}}},
        {FillMethod::Vertical, 1, 0.5f, {{0, 50}, {100, 100}}},
        {FillMethod::Radial360,
         2,
         0.25f,
         {{50, 50}, {100, 100}}},  // from the top, clockwise: top-right quarter
        {FillMethod::Radial360, 2, 0.625f, {{0, 0}, {100, 100}}},  // the sweep ends at the bottom-left corner
    };
    for (const Case& c : cases) {
        // Each case gets an empty scene, so that the single command and the bounds belong to this
        // bar alone.
        TearDown();
        SetUp();
        Image* bar = MakePanel("Bar", MakePixelCanvas(), {0, 0}, {100, 100});
        bar->type = ImageType::Filled;
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->fillAmount = c.amount;
        const UiDrawList& list = UiSystem::Instance().BuildDrawList();
        ASSERT_EQ(list.commands.size(), 1u);
        // For radial fills the area matches the amount just at multiples of 45 degrees, where the
        // sweep ends on a corner or an edge's middle; both rows are chosen so. A tenth of a turn,
        // 36 degrees, would cover about 908 of the square's 10000 and not 1000.
        EXPECT_NEAR(Area(list, list.commands[0]), 10000.f * c.amount, 1.f) << c.amount;
        const UiRect b = Bounds(list);
        EXPECT_NEAR(b.min.x, c.bounds.min.x, 1e-3f);
        EXPECT_NEAR(b.min.y, c.bounds.min.y, 1e-3f);
        EXPECT_NEAR(b.max.x, c.bounds.max.x, 1e-3f);
        EXPECT_NEAR(b.max.y, c.bounds.max.y, 1e-3f);
    }
}

TEST_F(DrawListTest, SpriteUvsGroupAlphaAndDrawOrder) {
    Canvas* canvas = MakePixelCanvas();
    TextureImage texture;
    Image* back = MakePanel("Back", canvas, {0, 0}, {100, 100});
    back->sprite = &texture;
    back->uvRect = {0.5f, 0.f, 1.f, 0.5f};  // the top-right quarter of the picture
    Image* front = MakePanel("Front", canvas, {10, 10}, {10, 10});
    front->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
    front->color = {1, 0, 0, 0.8f};
    const UiDrawList& list = UiSystem::Instance().BuildDrawList();
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].texture, &texture);
    // Bottom-left corner of the quad shows the picture's (0.5, 0.5); top-right its (1, 0).
    EXPECT_EQ(list.vertices[0].position, glm::vec2(0, 0));
    // The picture's v runs downward while y runs upward, so the bottom corner takes the larger v.
    EXPECT_EQ(list.vertices[0].uv, glm::vec2(0.5f, 0.5f));
    EXPECT_EQ(list.vertices[2].uv, glm::vec2(1.f, 0.f));
    EXPECT_EQ(list.commands[1].texture, nullptr);
    // Vertices 0 to 3 belong to the back panel, so 4 is the first of the front one. Its alpha is
    // the colour's 0.8 times the group's 0.5.
    EXPECT_NEAR(list.vertices[4].color.a, 0.4f, 1e-6f);
    // Siblings are drawn in order, first one undermost, so the two commands swap places.
    front->transform().SetAsFirstSibling();
    const UiDrawList& reordered = UiSystem::Instance().BuildDrawList();
    EXPECT_EQ(reordered.commands[0].texture, nullptr);
    EXPECT_EQ(reordered.commands[1].texture, &texture);
}

// An object whose rectangle was removed leaves the UI: what hangs below it is no longer drawn.
TEST_F(DrawListTest, RemovedRectangleTakesItsSubtreeOutOfTheUi) {
    Canvas* canvas = MakePixelCanvas();
    RectTransform* holder = MakeRect("Holder", canvas, {0, 0}, {400, 400});
    MakePanel("Panel", holder, {100, 100}, {200, 100});
    Frame();
    // Proves that the panel was drawn before, without which the empty list at the end would mean
    // nothing.
    EXPECT_FALSE(UiSystem::Instance().DrawList().vertices.empty());
    // Destroys just the rectangle component. The holder object and the panel below it stay alive.
    GameObject::Destroy(holder);
    Frame(2);
    EXPECT_TRUE(UiSystem::Instance().DrawList().vertices.empty());
}

class UndrawnUiTest : public UiFixture {
protected:
    // Set in the constructor because that runs before SetUp.
    UndrawnUiTest() { drawn = false; }
};

// A run that draws nothing still lays the UI out every frame (the game reads where things are)
// but leaves the draw list as it was.
TEST_F(UndrawnUiTest, FrameLaysOutWithoutBuildingTheDrawList) {
    Canvas* canvas = MakePixelCanvas();
    Image* panel = MakePanel("Panel", canvas, {100, 100}, {200, 100});
    const UiDrawList& list = UiSystem::Instance().BuildDrawList();
    // A copy taken before the panel moves; the list itself is held by reference and is measured
    // again after the frame.
    const UiRect before = Bounds(list);
    EXPECT_FLOAT_EQ(before.min.x, 100.f);
    RectTransform* rect = panel->gameObject().GetComponent<RectTransform>();
    rect->SetAnchoredPosition({300, 200});
    Frame();
    EXPECT_FLOAT_EQ(rect->screenRect().min.x, 300.f);
    // The panel now lies at x 300, so a rebuilt list would give 300 here and not the earlier 100.
    EXPECT_FLOAT_EQ(Bounds(list).min.x, before.min.x);
    EXPECT_FLOAT_EQ(Bounds(list).min.y, before.min.y);
}

}  // namespace
}  // namespace engine::test
