#pragma once

#include "foundation/model/WeaponRecords.h"

namespace platform {
class Animator;
class LineRenderer;
class ParticleSystem;
} // namespace platform

namespace TavroZumbit {

class Controller;
class GunFireProjectile;
class GunManager;

/// One barrel of a gun. It makes the shots and their effects, and turns itself or its unit toward the aim.
class gunScript final : public Component {
public:
    // The fire routines. `data` is the unit that fires.

    void ShootBullet(const std::shared_ptr<GunData>& gunData, Controller& data, bool enemy, SceneObject* aimTarget);
    void MiniGunFire(const std::shared_ptr<GunData>& gunData, Controller& data, bool enemy, SceneObject* target);
    void LaserShoot(const std::shared_ptr<GunData>& gunData, Controller& data, bool enemy, SceneObject* target);
    void FlameFire(const std::shared_ptr<GunData>& gunData, Controller& data, bool enemy, SceneObject* target);
    void LaunchMissile(const std::shared_ptr<GunData>& _gunData, Controller& data, bool enemy,
                       SceneObject* targetObject);

    // The aim searches. Each gives a unit vector, or zero.

    Vec3 getEnemyAimingDirection(const GunData& _gunData, const Controller& unit) const;
    Vec3 getOwnPlayerAimingDirection(const GunData& _gunData, const Controller& unit) const;
    Vec3 GetNearestDistanceEnemy(const Controller& unit) const;
    Vec3 GetNearestDistanceEnemyAutoAim(const Controller& unit) const;

    /// The gun is reloading.
    bool isDeactive() const;
    static void ChangeEmissionInterval(ParticleSystem& system, float interval);
    static void ChangeStartSpeed(ParticleSystem& system, float length);
    /// Runs `action` after a launch's wind-up.
    Routine InvokeAction(Action action);

    Ref<GunManager> gun_Manager;
    GunObjects _gunsObj;
    Ref<Controller> controller; ///< Empty until the first shot, and until then the barrel does not turn.
    Ref<Animator> recoilAnimator;
    Ref<Animator> gunFireAnimator; ///< Spins a mini-gun.
    bool isEnemy = false;
    Ref<LineRenderer> lineRenderer;
    float damageTimer = 0;
    GunRotationMode rotationMode = GunRotationMode::None;
    Vec3 targetEuler;
    float RotationSpeed = 8;
    bool isLaserActive = false;
    Ref<GunFireProjectile> eCExplodingProjectile; ///< The lasting beam or flame, once made.
    Ref<SceneObject> rocketInstance;              ///< Its object.
    Ref<SceneObject> muzzleflare;                 ///< Its muzzle effect.
    bool isFlameActive = true;

private:
    void OnFrame() override;
    void OnDisable() override;

    void Bind(Controller& unit, bool enemy);
    void PlayShotEffects(const GunData& gunData);
    /// One shot from `muzzle` and along it, turned and spun by the axes of `axes`.
    void FireShot(const std::shared_ptr<GunData>& gunData, const SceneObject& muzzle, const SceneObject& axes,
                  SceneObject* target);
    void HandOver(SceneObject& shot, const std::shared_ptr<GunData>& gunData, SceneObject* target);
    void CreateLastingShot(const std::shared_ptr<GunData>& gunData, SceneObject* target);
    void ShowBeam(bool shown);
    /// Puts out the beam or flame, if there is one, until the next shot.
    void SwitchOffLastingShot();

    /// Points the aim at the target, if there is one, and gives the rotation that looks along the aim.
    Quat UpdateAim();
    void TurnToward(SceneObject& object, Quat goal) const;
    Vec3 DirectionToNearest(const Controller& unit, float backwardRange) const;

    int launchesWindingUp = 0;
};

} // namespace TavroZumbit
