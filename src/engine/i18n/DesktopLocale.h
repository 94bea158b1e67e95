#pragma once

#include <string>

namespace engine {

/// The desktop's preferred locale ("zh_CN", "en-US", "C"): SDL's first preferred locale, else the
/// first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set; empty when nothing says.
std::string DesktopLocale();

}  // namespace engine
