#pragma once

#include <string>

namespace Kiln {

/// "RefTextures/" + icon name when that picture exists among the game's resources, else "".
std::string RefIconPath(const std::string& iconStr);

}  // namespace Kiln
