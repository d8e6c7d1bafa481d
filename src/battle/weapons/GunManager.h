#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/model/WeaponRecords.h"
#include "foundation/objects/Singleton.h"
#include "platform/physics/Layers.h"

namespace TavroZumbit {

class Controller;
class gunScript;

/// One unit's gun. It chooses the target, fires the barrels, counts bullets and reloads.
class GunManager final : public Singleton<GunManager> {
public:
    /// Takes a copy of `data`, fills the magazine and collects the barrels under the equip point.
    void InitializeGunData(const GunData& data, Controller& controllerData);

    // Firing

    /// The level is playing and its unit is alive.
    bool MayFire() const;
    /// One frame of firing.
    void Fire();
    void Shoot(bool isCallReload);
    void SingleFire() { Shoot(true); }
    void PerformReload();
    Routine RapidFire();
    Routine FireMissleOneByOne(Action action);
    Routine Reload();
    Routine HandleHandThrust();

    // Aiming

    /// Sets `targetObject` and `aimingDirection`.
    void GetTargetObject();
    /// The best target in the gun's window, or null. With `isMissile` it also announces the splash around it.
    SceneObject* getMissileTarget(bool isMissile);
    /// Whether `enemyPos` is from `backwardRange` (signed) to `forwardRange` ahead of `myPos` along the road.
    /// On a joystick segment the window reaches as far back as forward.
    static bool IsWithinRange(Vec3 enemyPos, Vec3 myPos, float forwardRange, float backwardRange);
    /// With a boss in range, turns auto-aim and the boss camera on for the rest of the segment.
    void SetAutoAimForBoss();
    Vec3 GetEnemyDirectionFromPlayer() const;
    Vec3 GetPlayerDirectionFromEnemy() const;

    /// Names that are no layer's are skipped.
    static LayerMask CreateLayerMask(const std::vector<std::string>& layerNames);
    LayerMask HitMask() const { return isEnemy ? PlayerLayerMask : EnemyLayerMask; }
    /// The templates that its shots use now. They stay valid when the gun is gone.
    std::shared_ptr<const BullateGunObject> EffectSet() const;

    Ref<SceneObject> LeftHendIKPos;
    Ref<SceneObject> RightHandIKPos;
    Ref<Controller> controller;
    std::shared_ptr<GunData> _gunData; ///< Boosters change it; the shots in flight share it.
    int BullatePrefabNum = 0;          ///< Index of the effect set, which damage boosters raise.
    float firingTimer = 0;
    bool isEnemy = false;
    bool isReloading = false;
    bool isFiring = false;  ///< Rapid fire is under way.
    int currentBullets = 0; ///< Beams and flames take it below 0.
    std::vector<Ref<gunScript>> allGunBarrel;
    Vec3 GunPos;                   ///< Under the equip point.
    LayerMask EnemyLayerMask = 0;  ///< What own guns hit.
    LayerMask PlayerLayerMask = 0; ///< What enemy guns hit.
    Vec3 aimingDirection = kForward;
    Ref<SceneObject> targetObject;
    float ForwardRange = 0;
    float BackwardRange = 0;
    RoutineHandle MissileCourotine;
    bool isFire = false; ///< A barrel fired in the last shot, or a volley is launching.
    Action ReloadKernexAction;
    bool isThrusting = false;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

    /// Says whether it fired.
    bool FireBarrel(gunScript& barrel);
    Vec3 getAimDirection() const;
    SceneObject* ChooseOwnUnit() const;
    void AnnounceSplash(Vec3 center) const;
    bool IsBehind(Vec3 position) const;
};

/// Missiles and thrown objects: launched after a wind-up, steered in flight, and splashing.
constexpr bool IsLaunched(GunFireType type) {
    return type == GunFireType::Missile || type == GunFireType::ThrowFire;
}

} // namespace TavroZumbit
