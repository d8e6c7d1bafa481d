#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace platform {

/// Carries the colliders on and below its object, down to the next body. There is no gravity, and nothing bounces.
/// A free body flies by its velocity and is swept: it meets the nearest thing first, however fast it is, and stands at
/// the point of impact while it hears of it.
class RigidBody final : public Component {
public:
    bool isKinematic = false; ///< Only the game moves it.
    float mass = 1;
    Vec3 velocity;
    Vec3 angularVelocity; ///< Radians a second, about the world's axes.

    Vec3 Position() const;
    Quat Rotation() const;
    /// Both take effect at once and carry everything below the object.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// Acts for one step: the velocity gains force x step / mass.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void Fly();

    Vec3 flown;          ///< By its own velocity, in the latest step.
    bool listed = false; ///< With the physics world.
};

namespace tween {

/// Moves a body along the world's z axis.
Tween MoveZ(RigidBody& body, float to, float seconds);

} // namespace tween
} // namespace platform
