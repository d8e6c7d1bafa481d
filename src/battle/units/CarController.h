#pragma once

#include "battle/units/Controller.h"

namespace platform {
class Renderer;
class RigidBody;
} // namespace platform

namespace TavroZumbit {

class WheelEffects;

/// The car: it leans into the player's steering, leaves skid marks and fires its roof gun.
class CarController final : public Controller {
public:
    /// Eases the car's yaw toward the sideways `input`, for one physics step.
    void CarMovement(float input, Vec3 _targetPosition);
    /// Draws skid marks while the yaw `input`, in degrees, is sharp.
    void TyreParticleAnim(float input);
    void LookAtTarget(const SceneObject* enemy);

    void ChangeCarHp(const BoosterData& booster) { ChangeHealth(booster); }

    Ref<Renderer> CarMaterial; ///< Glows on a hit.
    Ref<RigidBody> carRigidbody;
    Ref<SceneObject> weaponPos;
    std::vector<Ref<WheelEffects>> _wheelEffects;
    float turnSpeed = 5;

private:
    float currentAngle = 0; ///< Degrees of yaw.
    float angleVelocity = 0;
    float threshold = 0.1f; ///< A smaller yaw snaps to 0.

public:
    bool isStartAnim = true; ///< The skid trails are still to be made.

private:
    void OnFrame() override;
};

} // namespace TavroZumbit
