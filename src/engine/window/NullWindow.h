#pragma once

#include <string>

#include "engine/window/WindowBackend.h"

namespace engine {

/// No window: tests, CI and --headless. Its surface is the Screen's size and it never has events.
class NullWindow : public WindowBackend {
public:
    explicit NullWindow(std::string reason = "headless run") : mReason(std::move(reason)) {}

    bool IsHeadless() const override { return true; }
    void PollEvents() override {}
    void SwapBuffers() override {}
    glm::ivec2 DrawableSize() const override;
    glm::ivec2 WindowSize() const override { return DrawableSize(); }
    std::string Describe() const override { return mReason + ", drawing nothing"; }

private:
    std::string mReason;
};

}  // namespace engine
