// A projectile's life and flight.

#include "battle/weapons/GunFireProjectile.h"

#include "battle/level/GamePlayManager.h"
#include "battle/road/SegmentData.h"
#include "battle/weapons/GunManager.h"
#include "battle/weapons/gunScript.h"
#include "foundation/StaticData.h"
#include "platform/physics/RigidBody.h"

namespace TavroZumbit {
namespace {

/// How much further along its curve a missile aims than its time says.
constexpr float kMissileLead = 0.05f;
/// A thrown object tips over toward this pitch.
constexpr float kThrowPitchDegrees = 90;

} // namespace

void GunFireProjectile::OnCreate() {
    if (!thisRigidbody) thisRigidbody = Object().Find<RigidBody>();
    if (!thisCollider) thisCollider = Object().Find<Collider>();
}

void GunFireProjectile::SetTimeForAutoDestroy(float damage, SceneObject* targetPos, std::shared_ptr<GunData> data,
                                              gunScript& script) {
    _gunData = std::move(data);
    _gunScript = script;
    // Damage and radius are fixed here, while range, flame length and gate value are read from the
    // shared data when they are needed.
    TotalDamage = damage;
    damage_radius = _gunData->damage_radius;
    startPoint = Object().Position();

    const GunManager& gun = *script.gun_Manager;
    hitMask = gun.HitMask();
    isEnemyShot = gun.isEnemy;
    effectSet = gun.EffectSet();

    // Only launched shots use a target and a curve. The random offsets give each missile of a
    // volley its own path.
    if (!IsLaunched(_gunData->_fireType)) return;
    missileTarget = targetPos;
    launchHeight = Dice().Float(8, 12);
    launchWidth = Dice().Float(-5, 5);
    launchForward = Dice().Float(10, 15);
}

const BullateGunObject& GunFireProjectile::EffectSet() {
    // While the barrel exists the gun is asked again, so a raised effect set shows on shots in
    // flight. Afterwards the last set seen is used.
    if (_gunScript) effectSet = _gunScript->gun_Manager->EffectSet();
    return *effectSet;
}

void GunFireProjectile::OnFrame() {
    if (!_gunData) return;
    timer += GameClock().delta;
    if (explodeOnTimer && timer >= explosionTimer) Explode();

    // A mini-gun shot with a timer is ended by that timer, not by its range. Launched shots match
    // no branch here, as they are steered in the physics step.
    if (Is(GunFireType::NormalFire) || (Is(GunFireType::MiniGunFire) && !explodeOnTimer)) {
        traveledDistance = glm::distance(startPoint, Object().Position());
        if (traveledDistance >= _gunData->bullet_range) Object().Destroy();
    } else if (Is(GunFireType::LaserBeam)) {
        LaserFire();
    } else if (Is(GunFireType::FlameFire)) {
        FlameFire();
    }
}

void GunFireProjectile::Explode() {
    // Without a template the shot just vanishes. No damage is dealt here.
    if (const Template& explosion = EffectSet().explosionPrefab) explosion.Instantiate(Object().Position(), {});
    Object().Destroy();
}

void GunFireProjectile::FlameFire() {
    auto* capsule = dynamic_cast<CapsuleCollider*>(thisCollider.Get());
    if (!capsule) return;
    // It grows in whole units.
    const int length = int(_gunData->FlameLength);
    // Both divisions drop the remainder: a length of 47 puts the centre 4 ahead and makes the
    // capsule 9 high.
    const int reach = length / 10;
    const int height = length / 5;
    capsule->center = kForward * float(reach);
    capsule->height = float(height);
}

void GunFireProjectile::OnPhysicsStep() {
    if (!_gunData || !IsLaunched(_gunData->_fireType)) return;
    if (!missileTarget) missileTarget = FindNewTarget();
    // Time runs on even without a target, so a shot that finds one later joins its curve at the
    // current time, not at the start.
    elapsedTime += kPhysicsStepSeconds;
    if (!missileTarget) return;
    if (Is(GunFireType::Missile)) return SteerMissile(missileTarget->Position());
    SteerThrow(missileTarget->Position());
}

// Own shots fall back to the end of the current road segment when their barrel is gone or the gun
// finds nothing.
SceneObject* GunFireProjectile::FindNewTarget() const {
    const GamePlayManager& level = *GamePlayManager::instance;
    if (isEnemyShot) return &level.Front();
    if (SceneObject* next = _gunScript ? _gunScript->gun_Manager->getMissileTarget(true) : nullptr) return next;
    return level.CurrentPlayerSagment ? level.CurrentPlayerSagment->EndPosition.Get() : nullptr;
}

// The control points lie on opposite sides of the start, so the path swings across before it
// closes in. The end point is passed anew each step, which lets the missile follow a moving
// target.
void GunFireProjectile::SteerMissile(Vec3 target) {
    const float t = elapsedTime / TotalMissileTime;
    // Past this time nothing steers the missile, and it flies on from its last velocity.
    if (t > 1) return;
    // At 0.6 s of 1.2 s, `t` is 0.5 and the aim is the point for 0.55. Near the end the aim lies
    // beyond the target, so the missile does not stop short of it.
    const Vec3 aim =
        GetCubicBezierPoint(t + kMissileLead, startPoint, startPoint + Vec3{launchWidth, launchHeight, launchForward},
                            startPoint + Vec3{-launchWidth, launchHeight, launchForward}, target);
    RigidBody& body = *thisRigidbody;
    // The velocity that covers the whole gap in one physics step.
    body.velocity = (aim - body.Position()) / kPhysicsStepSeconds;
    body.MoveRotation(LookRotation(body.velocity));
}

void GunFireProjectile::SteerThrow(Vec3 target) {
    RigidBody& body = *thisRigidbody;
    const Vec3 step = CalculateBezierPoint(elapsedTime / travelTime, startPoint, target) - body.Position();
    body.velocity = step / kPhysicsStepSeconds;
    const Quat goal = Euler(Normalized(step) + Vec3{kThrowPitchDegrees, 0, 0});
    // Each step turns by a share of the angle still left, so the tipping eases out.
    body.MoveRotation(Slerp(body.Rotation(), goal, rotationSpeed * kPhysicsStepSeconds));
}

Vec3 GunFireProjectile::GetCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    const float u = 1 - t;
    // At `t` = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125. A `t` slightly above 1 is valid
    // and extends the curve past `p3`.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Vec3 GunFireProjectile::CalculateBezierPoint(float t, Vec3 p0, Vec3 p2) const {
    Vec3 control = (p0 + p2) / 2.0f;
    // Measured from the higher end, so the control point is above both. A throw of 10 units at a
    // share of 0.3 puts it 3 higher.
    control.y = std::max(p0.y, p2.y) + glm::distance(p0, p2) * ThrowHeight;
    return StaticData::CalculateParabolicPosition(p0, control, p2, t);
}

} // namespace TavroZumbit
