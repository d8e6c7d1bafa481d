#pragma once

#include <vector>

#include "battle/units/IDamageable.h"
#include "foundation/model/SpawnRecords.h"
#include "platform/tween/Tween.h"

namespace platform {
class Collider;
class Renderer;
class WorldText;
} // namespace platform

namespace TavroZumbit {

class BoosterManager;

/// Something in the way. Shots break it, piece by piece if it has pieces; a unit that runs into it takes what is
/// left of its health as damage. Either way it gives up the booster group it carries.
class ObstacleController final : public Component, public IDamageable {
public:
    void Initialized(const ObstacleControlData& controller);

    void TakeDamage(float damage, DamageType damageType, Vec3 collidePoint, SceneObject& transform,
                    Controller* controllerData) override;
    void DecideDamage(float damage, DamageType damageType) override;
    /// Removes it at once: with its blast and booster if it hit a unit, silently if it was left behind.
    void DieObstacle(bool isDamagePlayer);
    /// Turns its colliders into triggers, so that nothing stops at it any more.
    void GiveWay();
    void UpdateHealthBar();

    std::vector<Ref<SceneObject>> allObject; ///< The pieces; the last breaks first.
    Ref<Renderer> MovableObject;             ///< The body, which flashes. Its parent is the pivot that rolls.
    ObstcleData obstacleData;
    Ref<BoosterManager> boosterManager;
    float currentHealth = 0;
    float AfterAttackHealth = 0;
    bool AfterDie = false; ///< Doomed: aiming passes it over.
    bool isDie = false;
    Ref<WorldText> healthText;
    std::vector<Ref<Collider>> MainCollider;
    Color ObstaclehitColor = kWhite;
    float distanceToTarget = 0; ///< How far ahead of the moving root it is, along the road.
    bool isMovetoPlayer = false;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void Roll();
    void DamageAnimaton();
    void BreakDuePieces();
    void Die();
    void Blast() const;
    void ReleaseBooster();
    Routine DestroyWithAnimation(Ref<SceneObject> object);

    float PerObjecthealth = 1;
    Vec3 NormalScale{1};
    Tween ObstacleScaleAnim;
    Tween ObstacleColorAnim;
};

} // namespace TavroZumbit
