/*
 * Takes the drawable size from Screen, having no surface to measure.
 */
#include "engine/window/NullWindow.h"

#include "engine/render/Screen.h"

namespace engine {

glm::ivec2 NullWindow::DrawableSize() const {
    return {Screen::width(), Screen::height()};
}

}  // namespace engine
