/*
 * Both entry points check the size, then hand the PNG writer a callback that fills its buffer with
 * a number of rows from a given top row, one from memory and the other from the renderer.
 * WriteLogged reports the outcome of either.
 */
#include "engine/render/Screenshot.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/PngWriter.h"

namespace engine {

namespace {

bool WriteLogged(const std::string& path, int width, int height, const PngRowSource& rows) {
    if (!WriteRgbaPng(path, width, height, rows)) {
        Log::Error("Screenshot: cannot write " + path);
        return false;
    }
    Log::Info("Screenshot: " + path + " (" + std::to_string(width) + "x" + std::to_string(height) + ")");
    return true;
}

}  // namespace

bool WritePng(const std::string& path, const CapturedImage& image) {
    // Clamped before the cast, as a negative width would wrap to a huge unsigned value. A 2 x 3
    // picture has 8 bytes a row and must hold exactly 24.
    const std::size_t row = static_cast<std::size_t>(std::max(image.width, 0)) * 4;
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != row * static_cast<std::size_t>(image.height)) {
        Log::Error("Screenshot: no picture to write to " + path);
        return false;
    }
    return WriteLogged(path, image.width, image.height, [&](int top, int count, std::span<std::uint8_t> out) {
        std::copy_n(image.rgba.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(top)),
                    row * static_cast<std::size_t>(count), out.begin());
        return true;
    });
}

bool WriteScreenshot(Renderer& renderer, const std::string& path) {
    const glm::ivec2 size = renderer.DrawnSize();
    if (size.x <= 0 || size.y <= 0) {
        renderer.CaptureRows(0, 0, {});  // false: the renderer says why there is nothing
        return false;
    }
    // Read in strips as the encoder goes: the run's last frame holds no copy of the surface.
    return WriteLogged(path, size.x, size.y, [&](int top, int count, std::span<std::uint8_t> out) {
        return renderer.CaptureRows(top, count, out);
    });
}

}  // namespace engine
