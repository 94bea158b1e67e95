/*
 * Takes the place of a drawing renderer in headless runs: Render only adds to a frame count, the
 * drawn size stays 0 x 0, and captures fail.
 */
#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

/// Headless: counts frames, draws nothing, captures nothing.
class NullRenderer : public Renderer {
public:
    bool IsHeadless() const override { return true; }
    void Render(const Scene&, int, int) override { ++mFrames; }
    glm::ivec2 DrawnSize() const override { return {0, 0}; }
    bool CaptureRows(int, int, std::span<std::uint8_t>) override;
    std::int64_t FramesRendered() const { return mFrames; }

private:
    std::int64_t mFrames = 0;
    bool mWarned = false;
};

}  // namespace engine
