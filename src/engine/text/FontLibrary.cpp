#include "engine/text/FontLibrary.h"

namespace engine {

// Rasterising fonts arrives with the text layer; until then texts lay out as empty.
FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

TextLayout FontLibrary::Layout(std::string_view, float, float) {
    return {};
}
float FontLibrary::MeasureWidth(std::string_view, float) {
    return 0.f;
}

const TextureImage& FontLibrary::Atlas() const {
    static TextureImage empty;
    return empty;
}

bool FontLibrary::HasFonts() const {
    return false;
}

}  // namespace engine
