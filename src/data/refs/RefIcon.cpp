#include "data/refs/RefIcon.h"

#include "engine/assets/Resources.h"

namespace Kiln {

std::string RefIconPath(const std::string& iconStr) {
    if (iconStr.empty()) return {};
    std::string path = "RefTextures/" + iconStr;
    return engine::Resources::Exists(path) ? path : std::string();
}

}  // namespace Kiln
