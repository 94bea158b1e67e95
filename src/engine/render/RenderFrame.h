#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextureImage.h"
#include "engine/render/UiDrawList.h"

namespace engine {

/// What one frame draws, built on the CPU from the scene and handed to a backend. Every range of
/// a pass is one draw call, so the count of draw calls follows from this record alone.
struct MeshInstance {
    Mat4 model;       // object to world
    glm::vec4 color;  // straight RGBA
};

struct BillboardInstance {
    glm::vec4 centerSize;  // world centre (xyz) and diameter (w), world units
    glm::vec4 color;
};

/// A soft shadow on the shadow receiver: a rounded rectangle in the receiver's plane.
struct ShadowInstance {
    glm::vec4 centerStrength;  // world centre on the plane (xyz), opacity at its middle (w)
    glm::vec4 shape;           // half width, half height, corner radius, blur (world units)
};

// The GL backend reads both as two vec4s in a row.
static_assert(sizeof(BillboardInstance) == 2 * sizeof(glm::vec4) &&
              sizeof(ShadowInstance) == 2 * sizeof(glm::vec4));

struct ColorVertex {
    Vec3 position;
    glm::vec4 color;
};

struct TextVertex {
    Vec3 position;
    glm::vec2 uv;
    glm::vec4 color;
};

struct DrawRange {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

/// Instances of one mesh with one set of material flags: one instanced draw call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    std::uint32_t flags = 0;
    DrawRange instances;  // into RenderFrame::instances
};

struct CameraPass {
    Mat4 view{1.f}, projection{1.f};
    Vec3 eye{0.f}, right{math::kRight}, up{math::kUp}, forward{math::kForward};
    bool orthographic = false;
    ClearFlags clearFlags = ClearFlags::SolidColor;
    glm::vec4 clearColor{0.f};
    bool background = false;  // a gradient or picture fills the screen after the clear
    glm::vec4 backgroundTop{0.f}, backgroundBottom{0.f};
    const TextureImage* backgroundImage = nullptr;
    DrawRange batches;    // into RenderFrame::batches, opaque first, then transparent
    DrawRange impostors;  // lit sphere quads, into RenderFrame::billboards
    DrawRange particles;  // soft dots, into RenderFrame::billboards
    DrawRange shadows;    // into RenderFrame::shadows, on the plane spanned by shadowRight/Up
    Vec3 shadowRight{math::kRight}, shadowUp{math::kUp};
    DrawRange trailIndices;  // into RenderFrame::colorIndices
    DrawRange textIndices;   // into RenderFrame::textIndices
};

struct LightState {
    Vec3 direction{0.f, -1.f, 0.f};  // the way light travels, unit length
    glm::vec3 color{1.f};            // colour times intensity
    glm::vec3 ambientSky{0.5f}, ambientGround{0.3f};
};

/// The 3D objects of one model command of the UI draw list, seen by that canvas's camera and lit
/// from the front, as a viewer of a shop window would light a model.
struct UiModelPass {
    std::uint32_t command = 0;  // index into the UI draw list's commands
    bool clearDepth = false;    // the first model of its canvas: earlier canvases never hide it
    LightState light;
    CameraPass pass;  // meshes and impostors only; nothing cleared
};

struct RenderFrame {
    int width = 0, height = 0;  // pixels
    LightState light;
    std::vector<CameraPass> passes;  // in camera depth order
    std::vector<MeshBatch> batches;
    std::vector<MeshInstance> instances;
    std::vector<BillboardInstance> billboards;
    std::vector<ShadowInstance> shadows;
    std::vector<ColorVertex> colorVertices;
    std::vector<std::uint32_t> colorIndices;
    std::vector<TextVertex> textVertices;
    std::vector<std::uint32_t> textIndices;
    const TextureImage* textAtlas = nullptr;
    const UiDrawList* ui = nullptr;     // drawn last, over every camera
    std::vector<UiModelPass> uiModels;  // in the order of their commands

    /// Draw calls a backend issues for this frame (clears not counted).
    int DrawCallCount() const;
    void Clear();
};

}  // namespace engine
