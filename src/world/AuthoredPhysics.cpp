/*
 * Fills the engine's rigid body and colliders from template fields, passing the current value as
 * each fallback, so a template names only what differs from what the component already holds.
 */
#include "world/AuthoredPhysics.h"

#include "engine/assets/FieldReader.h"

namespace Kiln {

namespace {
// Trigger flag, centre and material live in the Collider base, so the box and the sphere share
// this and add only their size or radius.
void LoadSurface(engine::Collider& collider, const engine::FieldReader& fields) {
    collider.isTrigger = fields.Bool("isTrigger", collider.isTrigger);
    collider.center = fields.Vec3("center", collider.center);
    collider.material.bounciness = fields.Float("bounciness", collider.material.bounciness);
    collider.material.friction = fields.Float("friction", collider.material.friction);
}
}  // namespace

void AuthoredRigidbody::LoadFields(const engine::FieldReader& fields) {
    mass = fields.Float("mass", mass);
    useGravity = fields.Bool("useGravity", useGravity);
    isKinematic = fields.Bool("isKinematic", isKinematic);
}

void AuthoredBoxCollider::LoadFields(const engine::FieldReader& fields) {
    LoadSurface(*this, fields);
    size = fields.Vec3("size", size);
}

void AuthoredSphereCollider::LoadFields(const engine::FieldReader& fields) {
    LoadSurface(*this, fields);
    radius = fields.Float("radius", radius);
}

}  // namespace Kiln
