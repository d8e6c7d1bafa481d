#pragma once
// Questions about the live colliders, triggers included, as they stand at this moment.

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"

namespace platform::physics {

struct RayHit {
    Collider* collider;
    Vec3 point;
    float distance;
};

/// The nearest collider on the ray. One that holds `origin` is hit at distance 0.
std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask);

/// The colliders that touch the sphere, in the order in which they became live.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask mask);

} // namespace platform::physics
