/*
 * Puts the folder in front of the name and leaves loading to ResourcePicture.
 */
#include "ui/RefTextures.h"

#include <string>

namespace Kiln {

const engine::TextureImage* RefTexture(std::string_view name) {
    return ResourcePicture("RefTextures/" + std::string(name));
}

}  // namespace Kiln
