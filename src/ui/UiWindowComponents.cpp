/*
 * Registers the framework's component types first, then those of the windows.
 */
#include "ui/UiWindowComponents.h"

namespace Kiln {

void RegisterUiWindowComponents() {
    Brisk::RegisterWindowFrameworkComponents();
    RegisterMainWindowComponents();
    RegisterSmallWindowComponents();
}

}  // namespace Kiln
