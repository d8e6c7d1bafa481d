/*
 * Turns steering input into a smoothed yaw, lets that yaw switch the skid trails, and fires the
 * gun during play. The angle and its velocity carry over from one CarMovement call to the next.
 */
#include "battle/units/CarController.h"

#include "battle/level/GamePlayManager.h"
#include "battle/units/WheelEffects.h"
#include "battle/weapons/GunManager.h"
#include "platform/effects/TrailRenderer.h"

namespace TavroZumbit {
namespace {

constexpr float kMaxYawDegrees = 10;
constexpr float kSteerSmoothSeconds = 0.35f;
constexpr float kSkidYawDegrees = 3;

} // namespace

// Replaces the base class's frame step, so the car neither syncs hands nor punches.
void CarController::OnFrame() {
    if (!IsDead() && GamePlayManager::instance->IsPlaying() && handGunObject) handGunObject->Fire();
}

void CarController::CarMovement(float input, Vec3 /*_targetPosition*/) {
    // The input sets the yaw to aim for, not a turning speed: 0.5 eases toward 5 degrees and 0
    // back to straight ahead.
    const float eased =
        SmoothDamp(currentAngle, input * kMaxYawDegrees, angleVelocity, kSteerSmoothSeconds, GameClock().delta);
    currentAngle = Clamp(eased, -kMaxYawDegrees, kMaxYawDegrees);
    if (std::abs(currentAngle) < threshold) currentAngle = 0;
    Object().SetLocalRotation(AngleAxis(currentAngle, kUp));
    TyreParticleAnim(currentAngle);
}

void CarController::TyreParticleAnim(float input) {
    // The first call only starts the trails; from the second on, the yaw decides whether they
    // emit.
    if (std::exchange(isStartAnim, false)) {
        for (const auto& wheel : _wheelEffects) wheel->StartSkidTrail();
        return;
    }
    for (const auto& wheel : _wheelEffects) {
        if (wheel->_skidTrail) wheel->_skidTrail->emitting = std::abs(input) > kSkidYawDegrees;
    }
}

void CarController::LookAtTarget(const SceneObject* enemy) {
    if (!enemy) return;
    const Quat goal = LookRotation(enemy->Position() - Object().Position());
    // A fixed share of the remaining turn is taken per second: at turnSpeed 5, a frame of 0.02 s
    // covers a tenth of it.
    Object().SetRotation(Nlerp(Object().Rotation(), goal, GameClock().delta * turnSpeed));
}

} // namespace TavroZumbit
