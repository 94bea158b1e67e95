#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/TextureImage.h"

namespace engine {

class Camera;
class Transform;

/// Screen-space geometry of the UI for one frame: what the UI toolkit emits and the renderer
/// draws, in order, over the world. Positions are pixels with the origin bottom-left.
struct UiVertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;  // straight (not premultiplied) RGBA, 0..1
};

struct UiDrawCommand {
    const TextureImage* texture = nullptr;  // null: plain colour
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clip = false;  // scissor to clipRect (x, y, width, height in pixels)
    glm::vec4 clipRect{0.f};
    /// Set: no geometry of its own; the 3D objects under `model` are drawn here, in UI order, as
    /// `camera` sees them (the canvas's camera).
    const Transform* model = nullptr;
    const Camera* camera = nullptr;
    std::uint32_t canvas = 0;  // draw batch of the model: depth is cleared when it changes
};

class UiDrawList {
public:
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UiDrawCommand> commands;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
    }

    /// Appends a quad (corners p0 bottom-left .. p1 top-right); merges into the last command when
    /// texture and clipping match, so a screen of panels and text costs few draw calls.
    void AddQuad(glm::vec2 p0, glm::vec2 p1, glm::vec2 uv0, glm::vec2 uv1, glm::vec4 color,
                 const TextureImage* texture = nullptr, const glm::vec4* clipRect = nullptr) {
        const auto base = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back({{p0.x, p0.y}, {uv0.x, uv1.y}, color});
        vertices.push_back({{p1.x, p0.y}, {uv1.x, uv1.y}, color});
        vertices.push_back({{p1.x, p1.y}, {uv1.x, uv0.y}, color});
        vertices.push_back({{p0.x, p1.y}, {uv0.x, uv0.y}, color});
        const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        BeginCommand(texture, clipRect);
        indices.insert(indices.end(), quad, quad + 6);
        commands.back().indexCount += 6;
    }

    /// Marks where the 3D objects under `model` are drawn: over what came before, under what follows.
    void AddModel(const Transform* model, const Camera* camera, std::uint32_t canvas,
                  const glm::vec4* clipRect = nullptr) {
        UiDrawCommand& cmd = commands.emplace_back();
        cmd.firstIndex = static_cast<std::uint32_t>(indices.size());
        cmd.clip = clipRect != nullptr;
        if (clipRect) cmd.clipRect = *clipRect;
        cmd.model = model;
        cmd.camera = camera;
        cmd.canvas = canvas;
    }

    /// Starts a new command unless the last one already draws with this texture and clip.
    void BeginCommand(const TextureImage* texture, const glm::vec4* clipRect) {
        const bool clip = clipRect != nullptr;
        if (!commands.empty()) {
            const UiDrawCommand& last = commands.back();
            if (!last.model && last.texture == texture && last.clip == clip &&
                (!clip || last.clipRect == *clipRect))
                return;
        }
        UiDrawCommand cmd;
        cmd.texture = texture;
        cmd.firstIndex = static_cast<std::uint32_t>(indices.size());
        cmd.clip = clip;
        if (clip) cmd.clipRect = *clipRect;
        commands.push_back(cmd);
    }
};

}  // namespace engine
