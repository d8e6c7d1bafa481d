#include "platform/physics/Shape.h"

#include <utility>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <glm/gtc/quaternion.hpp>

namespace platform {
namespace {

constexpr float kTouchDistance = 0.001f;
/// Only a path that grazes a curve needs more than three.
constexpr int kMostAdvances = 32;

/// A point on each of two cores, as near to each other as can be.
struct NearestPoints {
    Vec3 first;
    Vec3 second;
};

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform PoseOf(const Shape& shape) {
    const Quat& q = shape.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(shape.center));
}

/// A box without Bullet's margin, so that it may be as thin as a line.
btBoxShape CoreOf(const Shape& shape) {
    btBoxShape core(btVector3(1, 1, 1));
    core.setImplicitShapeDimensions(ToBullet(shape.halfCore));
    return core;
}

bool IsSphere(const Shape& shape) {
    return shape.halfCore == Vec3(0);
}

Vec3 ClosestCorePoint(const Shape& shape, Vec3 point) {
    const Vec3 local = glm::conjugate(shape.rotation) * (point - shape.center);
    return shape.center + shape.rotation * glm::clamp(local, -shape.halfCore, shape.halfCore);
}

NearestPoints BetweenCores(const Shape& first, const Shape& second) {
    if (IsSphere(first)) return {first.center, ClosestCorePoint(second, first.center)};
    if (IsSphere(second)) return {ClosestCorePoint(first, second.center), second.center};

    const btBoxShape firstCore = CoreOf(first);
    const btBoxShape secondCore = CoreOf(second);
    btGjkEpaSolver2::sResults found;
    const btVector3 guess = ToBullet(first.center - second.center);
    if (btGjkEpaSolver2::Distance(&firstCore, PoseOf(first), &secondCore, PoseOf(second), guess, found)) {
        return {FromBullet(found.witnesses[0]), FromBullet(found.witnesses[1])};
    }
    const Vec3 inOverlap = ClosestCorePoint(second, ClosestCorePoint(first, second.center));
    return {inOverlap, inOverlap};
}

/// The point within `radius` of `from` that is nearest to `to`.
Vec3 Reach(Vec3 from, Vec3 to, float radius) {
    const float distance = glm::distance(from, to);
    return distance <= radius ? to : Lerp(from, to, radius / distance);
}

} // namespace

Bounds Shape::WorldBounds() const {
    Vec3 extent(radius);
    if (!IsSphere(*this)) {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        extent += glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z;
    }
    return {center - extent, center + extent};
}

Vec3 Shape::ClosestPoint(Vec3 point) const {
    return Reach(ClosestCorePoint(*this, point), point, radius);
}

// Conservative advancement: convex shapes cannot touch before the mover has crossed the gap between them.
std::optional<Touch> FirstTouch(Shape mover, Vec3 motion, Shape still) {
    // Measuring from the still shape keeps the precision far down the road.
    const Vec3 origin = std::exchange(still.center, {});
    const Vec3 start = mover.center - origin;
    float fraction = 0;
    for (int advance = 0; advance < kMostAdvances && fraction <= 1; ++advance) {
        mover.center = start + motion * fraction;
        const auto [onMover, onStill] = BetweenCores(mover, still);
        const float distance = glm::distance(onMover, onStill);
        const float gap = distance - mover.radius - still.radius;
        if (gap <= kTouchDistance) return Touch{fraction, origin + Reach(onStill, onMover, still.radius)};

        const float closing = glm::dot(motion, onStill - onMover) / distance;
        if (closing <= 0) break;
        fraction += gap / closing;
    }
    return std::nullopt;
}

} // namespace platform
