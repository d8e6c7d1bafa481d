#pragma once

#include <optional>
#include <vector>

#include "battle/units/IDamageable.h"
#include "battle/units/PunchAttack.h"
#include "foundation/model/SpawnRecords.h"
#include "platform/physics/ContactListener.h"
#include "platform/tween/Tween.h"

namespace platform {
class Animator;
class ParticleSystem;
class TwoBoneIk;
} // namespace platform

namespace TavroZumbit {

class GunManager;
class HealthBarManager;

/// The root of a battle unit: its settings, health bar, gun or fists, and the opponent it is paired with.
class Controller : public Component, public IDamageable, public ContactListener {
public:
    /// Takes the level entry's settings and makes the health bar.
    void Initialized(const PlayerControlData& playerData);
    /// Equips a new gun and restores full health. Own units take both from the saved progress of `controllerName`.
    void SetWeapon();
    /// Lets go of the gun, which disappears. Only a unit with hands does.
    void ReleaseHands();

    /// Sets `currentState` together with the animator.
    void SetState(EnemyState state);
    bool IsDead() const { return currentState == EnemyState::Dead; }
    bool IsBoss() const { return controllerClass.controllerType == ControllerType::Boss; }

    void OnEnterAttackRange(Controller& obj);
    void OnExitAttackRange(Controller& obj);

    void TakeDamage(float damage, DamageType damageType, Vec3 point, SceneObject& transform,
                    Controller* controllerData) override;
    void DecideDamage(float damage, DamageType damageType) override;

    void AbilityGainAnimation(bool isDamage);
    Routine StopAbilityGainAnimation(float time);

    // What boosters do to the gun; the same for the lead and the car.

    void ChangeGunDamage(const BoosterData& booster);
    void ChangeRecoilTime(const BoosterData& booster);
    void ChangeFireSpeed(const BoosterData& booster);
    void ChangeMagazineSize(const BoosterData& booster);
    void ChangeFireRange(const BoosterData& booster);

    ControllerName controllerName = ControllerName::None;
    Ref<SceneObject> HealthBarObject; ///< The point that the bar follows.
    Ref<SceneObject> BullateTarget;   ///< The point that guns aim at.
    Ref<HealthBarManager> healthBarManager;
    Ref<Animator> controllerAnim; ///< Its object is the unit's model.
    EnemyState currentState = EnemyState::Idle;
    Ref<GunManager> handGunObject; ///< Empty for a unit that punches.
    Ref<SceneObject> GunPrefab;    ///< The object of the equipped gun.
    float distanceToTarget = 0;    ///< How far ahead of the moving root it is, along the road.
    bool isMovetoPlayer = false;
    bool isInAttackRange = false;
    Ref<Controller> EnemyObject; ///< The opponent it was last paired with.
    Ref<SceneObject> gunEquipPosition;
    Ref<SceneObject> LeftHandIKTarget;
    Ref<SceneObject> RightHandIKTarget;
    Ref<SceneObject> LeftHandTrans;
    Ref<SceneObject> RightHandTrans; ///< Holds a gun that has no hand points.
    Ref<TwoBoneIk> LeftHandIK;
    Ref<TwoBoneIk> RightHandIK;
    ControllerData controllerClass;
    Asset<GunsBehavious> gunsBehavious;     ///< The unit's own copy of its weapon level.
    std::vector<Ref<Collider>> allCollider; ///< Switched off at death.
    Ref<ParticleSystem> AbilityGainObject;

private:
    Vec3 NormalScale{1};

public:
    PunchAttack attack;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void ChangeHealth(const BoosterData& booster);

private:
    void OnTriggerEnter(Collider& other) override { RunInto(other); }
    void OnTriggerExit(Collider& other) override { RunInto(other); }
    void OnCollisionEnter(const Collision& collision) override { RunInto(collision.other, collision.point); }
    void OnCollisionStay(const Collision& collision) override { RunInto(collision.other, collision.point); }

    void SetHealth();
    void Arm(const Asset<GunsBehavious>& weapon, int step);
    void SetHandWeights(float weight);
    void SyncHands();
    /// Breaks the obstacle that `other` belongs to, at a price. Without `point` the hit is at its nearest one.
    void RunInto(const Collider& other, std::optional<Vec3> point = {});

    Tween PlayerScaleAnim;
};

} // namespace TavroZumbit
