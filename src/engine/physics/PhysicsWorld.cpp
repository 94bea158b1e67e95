#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld& PhysicsWorld::Instance() {
    static PhysicsWorld world;
    return world;
}

// Bodies and colliders arrive with the physics layer; until then a step has nothing to move.
void PhysicsWorld::Step(float) {}
void PhysicsWorld::Clear() {}

}  // namespace engine
