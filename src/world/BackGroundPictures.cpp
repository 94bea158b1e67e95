#include "world/BackGroundPictures.h"

#include "data/refs/RefIcon.h"
#include "world/WorldRes.h"

namespace Kiln {

// Without the picture the camera keeps its gradient.
const engine::TextureImage* BackGroundPicture(std::string_view name) {
    return ResourcePicture(WorldResPath("textures", name));
}

}  // namespace Kiln
