#pragma once

#include <vector>

#include "engine/render/UiDrawList.h"

namespace engine {

class Camera;
class GameObject;
class MeshRenderer;
class ParticleSystem;
class Spline;

/// A factory-like scene for looking at the renderer: boards in a grid, balls on a tube path over
/// them, a burst of particles, a trail, a world text and a gradient sky. Tests and benchmarks use it.
struct DemoSceneOptions {
    int boards = 12;
    int balls = 40;
    bool effects = true;  // particles, a trail and a world text
};

struct DemoScene {
    Camera* camera = nullptr;
    Camera* textCamera = nullptr;  // depth 1, draws only kTextLayer
    Spline* path = nullptr;
    std::vector<MeshRenderer*> boards;
    std::vector<MeshRenderer*> balls;
    ParticleSystem* particles = nullptr;
    GameObject* hidden = nullptr;  // a large box on kHiddenLayer, which no camera draws

    static constexpr int kTextLayer = 9;
    static constexpr int kHiddenLayer = 8;
};

/// Builds the scene in the active scene (an Engine must exist).
DemoScene BuildDemoScene(const DemoSceneOptions& options = {});
/// Colour of level `level` of the board and ball palette (bright, distinct neighbours).
glm::vec4 DemoPalette(int level);
/// A screen of UI: a top bar, a row of buttons and `extraQuads` small tiles, one group clipped.
void FillDemoUi(UiDrawList& list, int width, int height, int extraQuads = 0);

}  // namespace engine
