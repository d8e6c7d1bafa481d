/*
 * Answers rays and sphere overlaps in two stages: the world picks colliders by bounds and layer,
 * then FirstTouch tests the exact shapes. A ray is a sphere of radius 0 swept along its length,
 * and an overlap is a sweep with no motion.
 */
#include "platform/physics/Queries.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace platform::physics {

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    const Shape tip{.center = origin};
    const Vec3 motion = Normalized(direction) * length;
    std::optional<RayHit> nearest;
    for (Collider* collider : Use<PhysicsWorld>().CollidersNear(tip.WorldBounds().Swept(motion), mask)) {
        const std::optional<Touch> touch = FirstTouch(tip, motion, collider->WorldShape());
        // Strictly nearer, so of two hits at equal distance the older collider wins.
        if (touch && (!nearest || touch->fraction * length < nearest->distance)) {
            nearest = RayHit{collider, touch->point, touch->fraction * length};
        }
    }
    return nearest;
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    const Shape sphere{.center = center, .radius = radius};
    std::vector<Collider*> found = Use<PhysicsWorld>().CollidersNear(sphere.WorldBounds(), mask);
    std::erase_if(found, [&](const Collider* collider) { return !FirstTouch(sphere, {}, collider->WorldShape()); });
    return found;
}

} // namespace platform::physics
