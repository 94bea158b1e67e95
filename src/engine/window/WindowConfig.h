#pragma once

#include <string>

namespace engine {

/// How the desktop window opens. Sizes are window points; on high-DPI screens the drawing surface
/// has more pixels (see WindowBackend::DrawableSize).
struct WindowConfig {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;  // borderless at the desktop's resolution, no mode change
    bool vsync = true;        // adaptive, else on, else off; off lets benchmarks run unpaced
    std::string title = "Kiln";
};

}  // namespace engine
