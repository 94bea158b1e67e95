#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace engine {

/// Writes the picture as a PNG (RGBA, rows top to bottom). False, with one log line, on failure.
bool WritePng(const std::string& path, const CapturedImage& image);
/// Reads back what `renderer` drew last (call before the buffers are swapped) and writes it as a PNG.
bool WriteScreenshot(Renderer& renderer, const std::string& path);

}  // namespace engine
