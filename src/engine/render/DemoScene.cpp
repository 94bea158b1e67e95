/*
 * Builds a fixed showcase scene sized from the board count, and fills a UI draw list with sample
 * quads. BuildDemoScene derives the grid's columns, rows and extents once and passes them on, so
 * cameras, boards and path agree on the layout. Order matters: the hidden box is placed from the
 * main camera, and the effects need the boards and the text camera to exist already. The DemoScene
 * struct gathers raw pointers to what was created along the way.
 */
#include "engine/render/DemoScene.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/path/Spline.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBackground.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PathMesh.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kBoardPitchX = 2.8f, kBoardPitchZ = 2.0f;

// Circles its object about where it started, so the trail has somewhere to go.
class Orbit : public Component {
public:
    float radius = 0.9f;  // world units
    float speed = 3.f;    // radians per second
    // Taken in Start, so the object has to be at its intended centre before then; the first Update
    // already moves it a full radius away.
    void Start() override { mCentre = transform().position(); }
    void Update() override {
        // The angle comes from the total game time rather than from added steps, so the circle
        // does not drift. At 3 radians per second one turn takes about 2.1 seconds.
        const float a = static_cast<float>(Time::GameTime()) * speed;
        transform().SetPosition(mCentre + Vec3(std::cos(a), 0.f, std::sin(a)) * radius);
    }

private:
    Vec3 mCentre{0.f};
};

MeshRenderer* AddShape(const char* name, MeshKind kind, const Vec3& position, const Vec3& scale,
                       glm::vec4 color) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(kind);
    r->material.color = color;
    return r;
}

int Columns(int boards) {
    // Aims at a grid with about one and a half times as many columns as rows: 12 boards give
    // sqrt(18) = 4.24, rounded up to 5 columns. The floor of 1 keeps callers from dividing by zero
    // when there are no boards.
    return std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(boards) * 1.5f))));
}

void AddCameras(DemoScene& demo, float extentX, float extentZ) {
    // Distance grows with the larger side of the grid, so bigger scenes stay in view. The default
    // 5 by 3 grid spans 14 by 6 units: reach is max(7, 4.8) + 2 = 9, which puts the camera at
    // height 7.65 and z -8.55.
    const float reach = std::max(extentX * 0.5f, extentZ * 0.8f) + 2.f;
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform().SetPosition({0.f, reach * 0.85f, -reach * 0.95f});
    go->transform().LookAt({0.f, 0.f, extentZ * 0.1f});
    demo.camera = go->AddComponent<Camera>();
    // Takes bits 8 and 9 out of the full mask: the texts are left to the second camera, and the
    // hidden box to none.
    demo.camera->cullingMask = ~((1u << DemoScene::kTextLayer) | (1u << DemoScene::kHiddenLayer));
    go->AddComponent<CameraBackground>();

    GameObject* textGo = GameObject::Create("Text Camera");
    // The pose is copied once, not linked. Code that moves the main camera later must move this
    // one too, or the texts no longer line up with the world.
    textGo->transform().SetPosition(go->transform().position());
    textGo->transform().SetRotation(go->transform().rotation());
    demo.textCamera = textGo->AddComponent<Camera>();
    // Depth 1 draws after the main camera's 0, and clearing depth alone keeps that picture, so the
    // texts land on top of the world.
    demo.textCamera->depth = 1;
    demo.textCamera->clearFlags = ClearFlags::DepthOnly;
    demo.textCamera->cullingMask = 1u << DemoScene::kTextLayer;
}

void AddBoards(DemoScene& demo, int count, int columns) {
    // Division rounded up, so a partly filled last row counts: 12 boards in 5 columns make 3 rows,
    // the last holding 2.
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i) {
        const int col = i % columns, row = i / columns;
        // Centres the grid on the origin. With 5 columns, column 0 sits at (0 - 2) * 2.8 = -5.6
        // and column 4 at 5.6; a short last row fills from the left.
        const Vec3 at((static_cast<float>(col) - 0.5f * static_cast<float>(columns - 1)) * kBoardPitchX, 0.f,
                      (static_cast<float>(row) - 0.5f * static_cast<float>(rows - 1)) * kBoardPitchZ);
        demo.boards.push_back(AddShape("Board", MeshKind::Box, at, {2.3f, 0.3f, 1.5f}, DemoPalette(i)));
    }
}

// A serpentine path over the board rows, drawn as a tube, with the balls spread along it.
void AddPath(DemoScene& demo, int balls, float extentX, float extentZ) {
    GameObject* go = GameObject::Create("Path");
    demo.path = go->AddComponent<Spline>();
    std::vector<Vec3> points;
    // At least 2 turns, because the z formula below divides by turns - 1. The default depth of 4.8
    // gives 2 + 1 = 3 turns, at z -2.4, 0 and 2.4.
    const int turns = std::max(2, static_cast<int>(extentZ / kBoardPitchZ) + 1);
    for (int i = 0; i < turns; ++i) {
        const float z = (static_cast<float>(i) / static_cast<float>(turns - 1) - 0.5f) * extentZ;
        // The starting side alternates, so each crossing begins on the side where the one before
        // it ended and the path snakes instead of zigzagging back.
        const float side = (i % 2 == 0 ? -0.5f : 0.5f) * extentX;
        points.push_back({side, 0.55f, z});
        points.push_back({-side, 0.55f, z + 0.01f * extentZ});
    }
    demo.path->SetPoints(points);
    auto* tube = go->AddComponent<MeshRenderer>();
    // At most a few hundred rings however long the path: triangles are what a software renderer pays for.
    const float step = std::max(0.3f, demo.path->Length() / 300.f);
    // Paths up to 90 units long keep the 0.3 step; one of 180 units gets 0.6.
    tube->SetMesh(
        std::make_shared<const Mesh>(TubeAlong(*demo.path, {.radius = 0.08f, .sides = 8, .step = step})));
    tube->material.color = {0.93f, 0.95f, 0.98f, 1.f};
    for (int i = 0; i < balls; ++i) {
        // The half offset puts each ball in the middle of its share of the path, clear of both
        // ends: 40 balls run from 0.0125 to 0.9875. With no balls the loop never reaches the
        // division.
        const Vec3 at = demo.path->EvaluateWorld((static_cast<float>(i) + 0.5f) / static_cast<float>(balls));
        demo.balls.push_back(
            AddShape("Ball", MeshKind::Sphere, at + Vec3(0, 0.2f, 0), Vec3(0.42f), DemoPalette(i / 3 + 2)));
    }
}

void AddEffects(DemoScene& demo) {
    GameObject* burst = GameObject::Create("Burst");
    // front() and back() need a board to exist, which BuildDemoScene ensures by asking for at
    // least one.
    burst->transform().SetPosition(demo.boards.front()->transform().position() + Vec3(0, 0.8f, 0));
    demo.particles = burst->AddComponent<ParticleSystem>();
    demo.particles->count = 28;
    demo.particles->lifetime = 2.f;
    demo.particles->speed = 1.6f;
    demo.particles->gravity = 1.f;
    demo.particles->startColor = {1.f, 0.92f, 0.35f, 1.f};
    demo.particles->endColor = {1.f, 0.55f, 0.2f, 0.f};
    demo.particles->Play();

    MeshRenderer* comet =
        AddShape("Comet", MeshKind::Sphere, demo.boards.back()->transform().position() + Vec3(0, 1.f, 0),
                 Vec3(0.3f), {1.f, 1.f, 1.f, 1.f});
    comet->gameObject().AddComponent<Orbit>();
    auto* trail = comet->gameObject().AddComponent<TrailRenderer>();
    trail->time = 0.6f;
    trail->startWidth = 0.25f;
    trail->startColor = {1.f, 1.f, 1.f, 0.9f};

    GameObject* label = GameObject::Create("CoinFlyTxt");
    label->layer = DemoScene::kTextLayer;
    label->transform().SetPosition(demo.boards.front()->transform().position() + Vec3(0, 1.6f, 0));
    // Turned once, here; the label does not follow later turns of the camera.
    LookAtCamera(label->transform(), *demo.textCamera);
    auto* text = label->AddComponent<TextMesh>();
    text->text = "+1.5K";
    text->fontSize = 0.9f;
    text->color = {1.f, 0.85f, 0.2f, 1.f};
}

}  // namespace

glm::vec4 DemoPalette(int level) {
    static constexpr std::array<glm::vec4, 6> colors = {{{0.98f, 0.45f, 0.42f, 1.f},
                                                         {0.36f, 0.80f, 0.62f, 1.f},
                                                         {0.35f, 0.62f, 0.96f, 1.f},
                                                         {0.99f, 0.80f, 0.30f, 1.f},
                                                         {0.70f, 0.52f, 0.93f, 1.f},
                                                         {0.98f, 0.62f, 0.30f, 1.f}}};
    // Levels past the end repeat the colours, so level 7 gives entry 1. A negative level turns
    // into a huge unsigned number and still lands inside the table.
    return colors[static_cast<std::size_t>(level) % colors.size()];
}

DemoScene BuildDemoScene(const DemoSceneOptions& options) {
    DemoScene demo;
    const int columns = Columns(options.boards);
    const int rows = (options.boards + columns - 1) / columns;
    const float extentX = static_cast<float>(columns) * kBoardPitchX;
    const float extentZ = static_cast<float>(rows) * kBoardPitchZ;
    AddCameras(demo, extentX, extentZ);
    GameObject* sun = GameObject::Create("Directional Light");
    sun->transform().SetEulerAngles({50.f, -30.f, 0.f});
    sun->AddComponent<Light>()->intensity = 0.75f;
    AddBoards(demo, std::max(1, options.boards), columns);
    AddPath(demo, options.balls, extentX * 0.8f, extentZ * 0.8f);
    // A big magenta box 4 units straight ahead of the main camera: if layer culling failed, it
    // would cover the middle of the picture.
    MeshRenderer* hidden =
        AddShape("Hidden", MeshKind::Box,
                 demo.camera->transform().position() + demo.camera->transform().forward() * 4.f, Vec3(3.f),
                 {1.f, 0.f, 1.f, 1.f});
    hidden->gameObject().layer = DemoScene::kHiddenLayer;
    demo.hidden = &hidden->gameObject();
    if (options.effects) AddEffects(demo);
    return demo;
}

void FillDemoUi(UiDrawList& list, int width, int height, int extraQuads) {
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const glm::vec2 none(0.f);
    list.AddQuad({0.f, h - 64.f}, {w, h}, none, none, {0.12f, 0.16f, 0.24f, 0.55f});
    list.AddQuad({24.f, h - 52.f}, {264.f, h - 12.f}, none, none, {1.f, 0.86f, 0.32f, 1.f});
    const glm::vec4 buttons[] = {
        {0.30f, 0.78f, 0.45f, 1.f}, {0.32f, 0.56f, 0.95f, 1.f}, {0.98f, 0.55f, 0.25f, 1.f}};
    for (int i = 0; i < 3; ++i) {
        // Three slots of 200 pixels centred on the screen, each with a 180 pixel button and a 10
        // pixel margin on both sides. At width 1280 the buttons start at 350, 550 and 750.
        const float x = w * 0.5f + (static_cast<float>(i) - 1.5f) * 200.f + 10.f;
        list.AddQuad({x, 24.f}, {x + 180.f, 96.f}, none, none, buttons[i]);
        list.AddQuad({x + 8.f, 60.f}, {x + 172.f, 90.f}, none, none, glm::vec4(1.f, 1.f, 1.f, 0.25f));
    }
    // A list whose last row is cut by its viewport.
    const glm::vec4 viewport(w - 220.f, h * 0.5f - 100.f, 200.f, 200.f);
    for (int row = 0; row < 4; ++row) {
        // Rows go downwards, 56 pixels high at a pitch of 64. The fourth spans h/2 - 92 to h/2 -
        // 148 while the viewport ends at h/2 - 100, so 8 pixels of it remain visible.
        const float top = h * 0.5f + 100.f - static_cast<float>(row) * 64.f;
        list.AddQuad({w - 216.f, top - 56.f}, {w - 24.f, top}, none, none, {0.96f, 0.97f, 1.f, 0.92f},
                     nullptr, &viewport);
    }
    for (int i = 0; i < extraQuads; ++i) {
        // The multipliers scatter the tiles the same way on each run, which keeps results
        // comparable. The floor of 1 avoids a modulo by zero on screens 24 pixels wide or smaller.
        const float x = static_cast<float>((i * 37) % std::max(1, width - 24));
        const float y = static_cast<float>((i * 53) % std::max(1, height - 24));
        list.AddQuad({x, y}, {x + 24.f, y + 24.f}, none, none, {1.f, 1.f, 1.f, 0.2f});
    }
}

}  // namespace engine
