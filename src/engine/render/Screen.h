#pragma once

namespace engine {

/// Size of the drawing surface in pixels. The window backend sets it on start and on resize; a
/// headless desktop sets the configured window size; otherwise it stays at 1280 x 720.
class Screen {
public:
    static int width() { return sWidth; }
    static int height() { return sHeight; }
    /// Sizes below one pixel are raised to one, so aspect ratios stay finite.
    static void SetSize(int width, int height);

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

private:
    static inline int sWidth = kDefaultWidth;
    static inline int sHeight = kDefaultHeight;
};

}  // namespace engine
