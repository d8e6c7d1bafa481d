/*
 * Moves a body's object directly and applies its velocities once per physics step, when the world
 * calls Fly. Forces only change the velocity, so they show in the next flight.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/SceneObject.h"

namespace platform {

Vec3 RigidBody::Position() const {
    return Object().Position();
}

Quat RigidBody::Rotation() const {
    return Object().Rotation();
}

void RigidBody::MovePosition(Vec3 position) {
    Object().SetPosition(position);
}

void RigidBody::MoveRotation(Quat rotation) {
    Object().SetRotation(rotation);
}

void RigidBody::AddForce(Vec3 force) {
    velocity += force * Ratio(kPhysicsStepSeconds, mass);
}

void RigidBody::AddTorque(Vec3 torque) {
    angularVelocity += torque * Ratio(kPhysicsStepSeconds, mass);
}

void RigidBody::OnEnable() {
    // The flag is not reset on disabling, so enabling again does not list the body twice.
    if (!std::exchange(listed, true)) Use<PhysicsWorld>().Add(*this);
}

void RigidBody::Fly() {
    // Cleared first, so that a kinematic or inactive body reports no flight and its colliders'
    // motion is taken from their displacement.
    flown = {};
    if (isKinematic || !IsLive()) return;
    flown = velocity * kPhysicsStepSeconds;
    if (const float turn = glm::length(angularVelocity) * kPhysicsStepSeconds; turn > 0) {
        // Multiplying on the left turns the body about the world's axes rather than its own.
        MoveRotation(AngleAxis(Degrees(turn), Normalized(angularVelocity)) * Rotation());
    }
    MovePosition(Position() + flown);
}

Tween tween::MoveZ(RigidBody& body, float to, float seconds) {
    const auto get = [&body] { return body.Position().z; };
    // Reads x and y afresh on each call, so other movement across the road is kept while z is
    // tweened.
    const auto set = [&body](float z) { body.MovePosition({Vec2(body.Position()), z}); };
    return Value(body, get, set, to, seconds);
}

} // namespace platform
