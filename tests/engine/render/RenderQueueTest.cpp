/*
 * Builds render frames from small scenes and checks the lists a renderer would draw from, without
 * a window. The fixture supplies an engine, a camera at z = -10 and a queue; each test adds
 * objects, builds, and reads the frame. A camera pass holds ranges, a first index and a count,
 * into arrays the whole frame shares, so checks go from pass to batch to instance. Render settings
 * are global, so they return to their defaults before and after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DemoScene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

class RenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        RenderSettings::Current() = {};
        engine = std::make_unique<Engine>();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->transform().SetPosition({0, 0, -10});
    }
    void TearDown() override { RenderSettings::Current() = {}; }
    MeshRenderer* Add(MeshKind kind, glm::vec4 color, std::uint32_t flags = 0, Transform* parent = nullptr) {
        auto* r = GameObject::Create("Shape", parent)->AddComponent<MeshRenderer>();
        r->SetMesh(kind);
        r->material = {color, flags};
        return r;
    }
    // The null is the UI draw list: only the test with models under UI elements passes a real one.
    const RenderFrame& Build() { return queue.Build(engine->scene(), 1280, 720, nullptr); }

    std::unique_ptr<Engine> engine;
    Camera* camera = nullptr;
    RenderQueue queue;
};

TEST_F(RenderQueueTest, DrawCallsStayConstantAsBallsOfOneLookMultiply) {
    for (bool impostors : {true, false}) {
        RenderSettings::Current().sphereImpostors = impostors;
        int calls = -1;
        // Counts the balls already in the scene, so each step adds only the difference: 10, then
        // 90, then 900.
        int existing = 0;
        for (int n : {10, 100, 1000}) {
            for (; existing < n; ++existing)
                Add(MeshKind::Sphere, DemoPalette(existing));  // colours differ: still one batch
            const RenderFrame& f = Build();
            // The first build sets the reference, and the larger scenes must match it.
            if (calls < 0) calls = f.DrawCallCount();
            EXPECT_EQ(f.DrawCallCount(), calls) << "n " << n << " impostors " << impostors;
            // Spheres land in one of two places: the pass's impostor range when impostors are on,
            // otherwise an instanced batch like any other mesh.
            const CameraPass& pass = f.passes.at(0);
            EXPECT_EQ(impostors ? pass.impostors.count : f.batches.at(pass.batches.first).instances.count,
                      static_cast<std::uint32_t>(n));
        }
        EXPECT_EQ(calls, 1);
        // Clearing takes the camera away with the balls, so the second round needs a new one, and
        // its count of existing balls starts from zero.
        engine->scene().Clear();
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }
}

TEST_F(RenderQueueTest, BatchesSplitByMeshAndFlagsWithTransparentLast) {
    // Added first on purpose: its batch can only end up last if the queue moves it there.
    Add(MeshKind::Box, {1, 0, 0, 0.5f}, Material::kTransparent);
    Add(MeshKind::Box, {1, 0, 0, 1});
    Add(MeshKind::Box, {0, 1, 0, 1});
    Add(MeshKind::Cylinder, {0, 0, 1, 1});
    Add(MeshKind::Box, {0, 1, 1, 1}, Material::kFlat);
    const RenderFrame& f = Build();
    ASSERT_EQ(f.passes.size(), 1u);
    // Five shapes make four batches: the two plain boxes share one, while the cylinder differs by
    // mesh and the flat and transparent boxes by flags.
    ASSERT_EQ(f.batches.size(), 4u);
    EXPECT_EQ(f.batches[0].instances.count, 2u);  // the two opaque plain boxes
    EXPECT_TRUE(f.batches.back().flags & Material::kTransparent);
    for (std::size_t i = 0; i + 1 < f.batches.size(); ++i)
        EXPECT_FALSE(f.batches[i].flags & Material::kTransparent) << i;
    // Instances of a batch keep their own colours.
    EXPECT_EQ(f.instances[f.batches[0].instances.first + 1].color, glm::vec4(0, 1, 0, 1));
}

TEST_F(RenderQueueTest, WorldMatricesMatchTheTransformsThroughTheHierarchy) {
    // The root has no renderer and so gives no instance, yet its turn, shift and scale must reach
    // both boxes below it.
    GameObject* root = GameObject::Create("Root");
    root->transform().SetPosition({3, 1, 2});
    root->transform().SetEulerAngles({10, 40, 5});
    root->transform().SetLocalScale({2, 2, 2});
    MeshRenderer* mid = Add(MeshKind::Box, glm::vec4(1), 0, &root->transform());
    mid->transform().SetLocalPosition({1, 0, 0});
    mid->transform().SetLocalEulerAngles({0, 0, 30});
    MeshRenderer* leaf = Add(MeshKind::Box, glm::vec4(0.5f), 0, &mid->transform());
    leaf->transform().SetLocalPosition({0, 2, 1});
    leaf->transform().SetLocalScale({1, 0.5f, 3});
    const RenderFrame& f = Build();
    ASSERT_EQ(f.instances.size(), 2u);
    const MeshRenderer* expected[] = {mid, leaf};
    for (int i = 0; i < 2; ++i) {
        // The transform's own matrix is the reference. glm matrices are indexed by column, so each
        // step compares one column, the last being the position.
        const Mat4 want = expected[i]->transform().localToWorldMatrix();
        for (int c = 0; c < 4; ++c)
            EXPECT_LT(glm::length(f.instances[i].model[c] - want[c]), 1e-4f)
                << "object " << i << " column " << c;
    }
}

TEST_F(RenderQueueTest, MasksLayersInactiveAndDisabledDecideWhatEachCameraSees) {
    MeshRenderer* plain = Add(MeshKind::Box, glm::vec4(1));
    MeshRenderer* onFive = Add(MeshKind::Box, glm::vec4(1));
    onFive->gameObject().layer = 5;
    // This box and the next two must add nothing: one is disabled, one sits under an inactive
    // parent, and one has no mesh.
    Add(MeshKind::Box, glm::vec4(1))->SetEnabled(false);
    GameObject* off = GameObject::Create("Off");
    Add(MeshKind::Box, glm::vec4(1), 0, &off->transform());
    off->SetActive(false);
    Add(MeshKind::Box, glm::vec4(1))->SetMesh(std::shared_ptr<const Mesh>());

    Camera* second = GameObject::Create("UI Camera")->AddComponent<Camera>();
    second->depth = -1;  // draws first although made later
    second->cullingMask = 1u << 5;
    // The two masks are complements, so each visible box belongs to exactly one camera.
    camera->cullingMask = ~(1u << 5);
    const RenderFrame& f = Build();
    ASSERT_EQ(f.passes.size(), 2u);
    // Passes run by ascending camera depth, so pass 0 belongs to the second camera.
    const MeshBatch& first = f.batches.at(f.passes[0].batches.first);
    const MeshBatch& main = f.batches.at(f.passes[1].batches.first);
    EXPECT_EQ(first.instances.count, 1u);
    EXPECT_EQ(main.instances.count, 1u);
    EXPECT_EQ(f.instances[first.instances.first].model[3], glm::vec4(onFive->transform().position(), 1));
    EXPECT_EQ(f.instances[main.instances.first].model[3], glm::vec4(plain->transform().position(), 1));
}

TEST_F(RenderQueueTest, ParticlesAndTrailsBecomeOneRangeEachPerCamera) {
    for (int i = 0; i < 3; ++i) {
        GameObject* go = GameObject::Create("Fx");
        go->transform().SetPosition({static_cast<float>(i), 0, 0});
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->count = 5;
        ps->Play();
        auto* trail = go->AddComponent<TrailRenderer>();
        trail->Record({0, 0, 0}, 0.0);
        trail->Record({1, 0, 0}, 0.05);
        trail->Record({2, 0, 0}, 0.1);
    }
    const RenderFrame& f = Build();
    const CameraPass& pass = f.passes.at(0);
    // Three systems of five particles share one range, and so do the three trails, which is why
    // two draw calls cover everything.
    EXPECT_EQ(pass.particles.count, 15u);
    EXPECT_EQ(pass.trailIndices.count, 3u * 2u * 6u);  // two quads per three-point trail
    EXPECT_EQ(f.DrawCallCount(), 2);
    // The ribbon is as wide as the trail says at its head, across the travel, facing the camera.
    const ColorVertex& a = f.colorVertices[4];
    // Each trail point gives two vertices, so 4 and 5 are the pair at the first trail's third
    // point, its head. The trail runs along x and the camera looks along z, which leaves y for the
    // whole width of 0.2.
    const ColorVertex& b = f.colorVertices[5];
    EXPECT_NEAR(glm::distance(a.position, b.position), 0.2f, 1e-4f);
    EXPECT_NEAR(std::abs(a.position.y - b.position.y), 0.2f, 1e-4f);
}

// Models under UI elements leave the camera passes and draw where the UI list puts them: after
// their panel, before a later sibling, with a depth clear only when the canvas changes.
TEST_F(RenderQueueTest, ModelsInTheUiDrawInUiOrderInsteadOfInTheCameraPass) {
    Add(MeshKind::Box, glm::vec4(1));  // a world box the camera pass keeps
    auto canvasFor = [this](const char* name, int order) {
        RectTransform* rect = RectTransform::Create(name);
        auto* canvas = rect->gameObject().AddComponent<Canvas>();
        canvas->worldCamera = camera;
        canvas->sortingOrder = order;
        return canvas;
    };
    // Takes any component as parent, so a panel can hang from a canvas. The image gives the panel
    // something to draw, and with it a command to check the order against.
    auto panelIn = [](Component* parent) {
        RectTransform* rect = RectTransform::Create("Panel", &parent->transform());
        rect->SetSizeDelta({100.f, 100.f});
        rect->gameObject().AddComponent<Image>();
        return rect;
    };
    Canvas* normal = canvasFor("Normal", 0);
    RectTransform* panel = panelIn(normal);
    // The address is kept because a UI command names its model by transform pointer.
    const Transform* first = &Add(MeshKind::Box, glm::vec4(1), 0, &panel->transform())->transform();
    Add(MeshKind::Sphere, glm::vec4(1), 0, &panel->transform());
    GameObject::Create("Empty", &panelIn(normal)->transform());  // nothing to draw: no pass
    panelIn(normal);                                             // a later sibling: drawn over the models
    Canvas* modal = canvasFor("Modal", 10);
    RectTransform* modalPanel = panelIn(modal);
    const Transform* third = &Add(MeshKind::Box, glm::vec4(1), 0, &modalPanel->transform())->transform();

    // The UI list comes first: the queue reads from it which models to take out of the camera pass
    // and at which command each one draws.
    const UiDrawList& ui = UiSystem::Instance().BuildDrawList();
    const RenderFrame& f = queue.Build(engine->scene(), 1280, 720, &ui);
    ASSERT_EQ(f.passes.size(), 1u);
    EXPECT_EQ(f.passes[0].batches.count, 1u);
    // The only sphere sits under a panel, so an impostor here would mean it was drawn in the world
    // as well.
    EXPECT_EQ(f.passes[0].impostors.count, 0u);
    // The box and sphere under the first panel, then the modal canvas's box.
    ASSERT_EQ(f.uiModels.size(), 3u);
    const UiModelPass& a = f.uiModels[0];
    EXPECT_EQ(ui.commands.at(a.command).model, first);
    // A command with indices draws UI triangles, so the neighbours of a model's command show what
    // is drawn just before and after it.
    EXPECT_GT(ui.commands.at(a.command - 1).indexCount, 0u) << "its panel comes first";
    EXPECT_GT(ui.commands.at(f.uiModels[1].command + 1).indexCount, 0u) << "the later sibling after";
    EXPECT_EQ(a.pass.batches.count + a.pass.impostors.count, 1u);
    EXPECT_EQ(ui.commands.at(f.uiModels[2].command).model, third);
    EXPECT_TRUE(a.clearDepth);
    // The sphere shares the canvas with the box before it and keeps that box's depth, so the two
    // can hide parts of each other.
    EXPECT_FALSE(f.uiModels[1].clearDepth);
    EXPECT_TRUE(f.uiModels[2].clearDepth);
    // A model pass draws over a picture already begun, so it must not clear the colour beneath it.
    EXPECT_EQ(a.pass.clearFlags, ClearFlags::Nothing);
}

// A world text is rasterised near the size it is drawn at: minified by at most 1.5 (bilinear
// filtering without mip levels stays smooth there), while its size in the world never changes.
TEST_F(RenderQueueTest, WorldTextGlyphsAreRasterisedNearTheirDrawnSize) {
    camera->fieldOfView = 20.f;
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->text = "+1";
    text->fontSize = 0.9f;
    float worldHeight = -1.f;
    for (float distance : {10.f, 40.f, 100.f, 150.f}) {  // em 180, 46, 18 and 12 pixels
        camera->transform().SetPosition({0, 0, -distance});
        const RenderFrame& f = Build();
        // Two characters, each a quad of six indices.
        ASSERT_EQ(f.passes.at(0).textIndices.count, 12u) << distance;
        // Half the field of view is 10 degrees. At distance 10 the view is 2 * 10 * tan(10°),
        // about 3.53 units high, so a unit covers about 204 pixels and the 0.9 em about 184.
        const float perUnit = 720.f / (2.f * distance * std::tan(glm::radians(10.f)));
        const float drawnEm = text->fontSize * perUnit;
        const auto raster = static_cast<float>(text->rasterSize());
        EXPECT_LE(raster / drawnEm, 1.5f) << distance;
        // Glyphs are not stretched as long as a large enough raster exists; only the last size in
        // the list may be smaller than the drawn em.
        EXPECT_TRUE(raster >= drawnEm || raster == FontLibrary::kRasterSizes.back()) << distance;
        // Quad 0's four corners: its world height is the same whatever the raster, give or take the
        // raster's rounding of the glyph box to whole pixels.
        const float height = f.textVertices[2].position.y - f.textVertices[0].position.y;
        // The first distance sets the reference height; -1 marks it as not yet set.
        if (worldHeight < 0.f) worldHeight = height;
        EXPECT_NEAR(height, worldHeight, 2.f * text->WorldPerPixel()) << distance;
    }
}

TEST_F(RenderQueueTest, FadedOutTextsAddNothing) {
    auto* text = GameObject::Create("Label")->AddComponent<TextMesh>();
    text->text = "+12";
    text->color.a = 0.f;
    // The same text at a faint alpha must come back with all three of its quads, so it is the zero
    // alpha that drops them.
    EXPECT_EQ(Build().passes.at(0).textIndices.count, 0u);
    text->color.a = 0.1f;
    EXPECT_EQ(Build().passes.at(0).textIndices.count, 18u);
}

// Balls and casters leave one shadow each on the receiving wall behind them, in its plane and
// thrown the settings' way; nothing falls on a wall that is in front of them, or with no wall.
TEST_F(RenderQueueTest, ShadowsFallOnTheReceivingWallBehindBallsAndCasters) {
    RenderSettings::Current().shadowDirection = {0.f, -0.2f, 1.f};
    MeshRenderer* wall = Add(MeshKind::Box, glm::vec4(1.f));
    wall->transform().SetPosition({0.f, 0.f, 3.f});
    // The wall is 0.4 thick and centred at z = 3, so the face towards the camera lies at z = 2.8.
    wall->transform().SetLocalScale({20.f, 14.f, 0.4f});
    // The ball has no cast flag: spheres throw a shadow without it, while boxes need it.
    Add(MeshKind::Sphere, glm::vec4(1.f))->transform().SetPosition({1.f, 2.f, 0.f});
    MeshRenderer* board = Add(MeshKind::Box, glm::vec4(1.f), Material::kCastShadow);
    board->transform().SetPosition({-2.f, 0.f, 0.f});
    board->transform().SetLocalScale({1.2f, 0.3f, 1.f});
    MeshRenderer* behind = Add(MeshKind::Box, glm::vec4(1.f), Material::kCastShadow);
    // Shadows travel towards +z and this box is already beyond the wall, so it must leave none
    // although it has the cast flag.
    behind->transform().SetPosition({0.f, 0.f, 6.f});

    // The casters are all in place here; only the wall's receive flag is missing.
    EXPECT_EQ(Build().passes.at(0).shadows.count, 0u) << "no receiver, no shadows";
    wall->material.flags = Material::kReceiveShadows;
    const RenderFrame& f = Build();
    const CameraPass& pass = f.passes.at(0);
    // One from the ball and one from the board, in that order.
    ASSERT_EQ(pass.shadows.count, 2u);
    const ShadowInstance& ball = f.shadows[pass.shadows.first];
    const ShadowInstance& plank = f.shadows[pass.shadows.first + 1];
    for (const ShadowInstance* s : {&ball, &plank}) {
        EXPECT_NEAR(s->centerStrength.z, 2.8f, 0.05f) << "on the wall's front face";
        EXPECT_GT(s->centerStrength.w, 0.f);
        EXPECT_LT(s->centerStrength.w, RenderSettings::Current().shadowStrength);
    }
    // 2.8 units to the wall along (0, -0.2, 1): 0.56 lower than the ball.
    EXPECT_NEAR(ball.centerStrength.x, 1.f, 1e-4f);
    EXPECT_NEAR(ball.centerStrength.y, 2.f - 0.56f, 0.01f);
    // Shape holds half sizes: 0.5 for a ball of diameter 1, and 0.6 by 0.15 for the 1.2 by 0.3
    // board. A shadow may be larger than its caster but not smaller.
    EXPECT_GE(ball.shape.x, 0.5f);
    EXPECT_GE(plank.shape.x, 0.6f);
    EXPECT_GE(plank.shape.y, 0.15f);
    EXPECT_LT(plank.shape.y, plank.shape.x) << "a plank's shadow is as wide as the plank";
    // The wall's flags differ from those of the two boxes, which makes two batches; the ball's
    // impostor and the shadow range add one call each.
    EXPECT_EQ(f.DrawCallCount(), 4) << "wall and boxes, impostor, shadows";
}

}  // namespace
}  // namespace engine
