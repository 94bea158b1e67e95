/*
 * Reaches the other object through `collider`, which must not be null here.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}

}  // namespace engine
