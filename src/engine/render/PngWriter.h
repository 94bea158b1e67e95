#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace engine {

/// Fills `out` with rows `top` to `top + count - 1` (row 0 is the top) of a picture, 8-bit RGBA,
/// width * 4 bytes a row; false when they cannot be had.
using PngRowSource = std::function<bool(int top, int count, std::span<std::uint8_t> out)>;

/// Writes a `width` x `height` RGBA picture as a PNG file, asking `rows` for a strip of rows at a
/// time: the encoder holds one strip and the compressor's window, never a copy of the picture.
/// False, with no file left behind, when the rows or the file fail.
bool WriteRgbaPng(const std::string& path, int width, int height, const PngRowSource& rows);

}  // namespace engine
