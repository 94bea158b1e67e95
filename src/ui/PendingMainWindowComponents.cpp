// Stands in until the main window's components land on this branch; that work brings the real
// RegisterMainWindowComponents() and deletes this file.
#include "ui/UiWindowComponents.h"

namespace Kiln {
void RegisterMainWindowComponents() {}
}  // namespace Kiln
