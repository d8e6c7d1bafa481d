/*
 * Registers colliders with the physics world while they are enabled, and turns their local sizes
 * into world shapes. Scale enters by its absolute value, so a mirrored object keeps positive
 * sizes.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void Collider::OnEnable() {
    slot = Use<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Use<PhysicsWorld>().Remove(slot);
}

Shape BoxCollider::WorldShape() const {
    const SceneObject& object = Object();
    return {object.ToWorld(center), object.Rotation(), glm::abs(size * object.Scale()) * 0.5f};
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Object().Scale());
    return {.center = Object().ToWorld(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Shape CapsuleCollider::WorldShape() const {
    const SceneObject& object = Object();
    const Vec3 scale = glm::abs(object.Scale());
    const int along = int(axis);
    Shape shape{object.ToWorld(center), object.Rotation()};
    shape.radius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    // The core is what remains once both round ends are taken off: height 2 and radius 0.5 at
    // scale 1 leave 0.5. A capsule shorter than its diameter becomes a sphere.
    shape.halfCore[along] = std::max(height * scale[along] * 0.5f - shape.radius, 0.0f);
    return shape;
}

} // namespace platform
