/*
 * Reads the direction from the transform on each call, keeping no copy.
 */
#include "engine/render/Light.h"

#include "engine/scene/Transform.h"

namespace engine {

Vec3 Light::direction() const {
    return transform().forward();
}

}  // namespace engine
