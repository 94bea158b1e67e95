#pragma once

#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

/// Headless: counts frames, draws nothing, captures nothing.
class NullRenderer : public Renderer {
public:
    bool IsHeadless() const override { return true; }
    void Render(const Scene&, int, int) override { ++mFrames; }
    bool Capture(CapturedImage&) override;
    std::int64_t FramesRendered() const { return mFrames; }

private:
    std::int64_t mFrames = 0;
    bool mWarned = false;
};

}  // namespace engine
