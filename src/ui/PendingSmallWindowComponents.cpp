// Stands in until the small windows' components land on this branch; that work brings the real
// RegisterSmallWindowComponents() and deletes this file.
#include "ui/UiWindowComponents.h"

namespace Kiln {
void RegisterSmallWindowComponents() {}
}  // namespace Kiln
