/*
 * Carries a battle unit through a level. Initialized takes its settings and makes the health bar,
 * SetWeapon arms it and refills that bar, and during play the frame step fires the gun or, without
 * one, punches an opponent in range. Damage is handed to the health bar, and so is the price of
 * running into an obstacle. TakeDamage and DecideDamage use the bar unchecked, so Initialized has
 * to come first.
 */
#include "battle/units/Controller.h"

#include "battle/health/HealthBarManager.h"
#include "battle/level/GamePlayManager.h"
#include "battle/obstacles/ObstacleController.h"
#include "battle/weapons/GunManager.h"
#include "foundation/StaticData.h"
#include "foundation/data/DDOLData.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TwoBoneIk.h"
#include "platform/effects/ParticleSystem.h"

namespace TavroZumbit {
namespace {

constexpr ParameterId kStateParameter{"EnemyState"};

/// The weapon level and the step within it that the player has bought for a controller.
struct Loadout {
    Asset<GunsBehavious> weapon;
    int step;
};

std::optional<Loadout> SavedLoadout(ControllerName name) {
    const int index = int(name);
    const DDOLData& data = *DDOLData::instance;
    // A name without an entry in the table gives no loadout, and the callers then fall back on the
    // unit's own settings.
    if (index < 0 || index >= std::ssize(data.AllLevelUpData)) return {};
    const UpgradeData progress = data.ProgressOf(index);
    return Loadout{data.AllLevelUpData[index]->eachGunBehaviour[progress.CurrentLevelIndex],
                   progress.CurrentProgressIndex};
}

void MatchPose(SceneObject& object, const SceneObject& model) {
    object.SetPosition(model.Position()).SetRotation(model.Rotation());
}

} // namespace

void Controller::Initialized(const PlayerControlData& playerData) {
    controllerClass = playerData.controllerClass;
    Object().layer = int(controllerClass.isEnemy ? AllLayers::Enemy : AllLayers::Player);

    const GamePlayManager& level = *GamePlayManager::instance;
    SceneObject& bar = level.healthBarPrefab.Instantiate(*level.HealthbarParent);
    bar.name = Object().name;
    healthBarManager = bar.Get<HealthBarManager>();
    // Comes last because SetHealth does nothing until the bar exists.
    SetHealth();
}

void Controller::SetHealth() {
    if (!healthBarManager) return;
    // An enemy's health comes from its level settings even if its name has saved progress.
    const auto loadout = controllerClass.isEnemy ? std::nullopt : SavedLoadout(controllerName);
    HealthBarManager& bar = *healthBarManager;
    bar.maxHealth =
        loadout ? float(loadout->weapon->UpgradeData.at(loadout->step)->totalHealth) : controllerClass.TotalHealth;
    // All three values start equal, so a call in mid-battle heals the unit completely.
    bar.currentHealth = bar.AfterAttackHealth = bar.maxHealth;
    bar.Controller = this;
    bar.UpdateHealthBar();
}

void Controller::SetWeapon() {
    if (GunPrefab) {
        // It lingers until the end of the frame, and the next gun must not collect its barrels.
        GunPrefab->SetActive(false);
        GunPrefab->Destroy();
        GunPrefab = nullptr;
        handGunObject = nullptr;
    }
    // Saved progress wins over the weapon in the level settings. With neither, handGunObject stays
    // empty and the unit fights with its fists.
    if (const auto loadout = SavedLoadout(controllerName)) {
        Arm(loadout->weapon, loadout->step);
    } else if (controllerClass.weaponData) {
        Arm(controllerClass.weaponData, int(controllerClass.weaponUpgrade));
    }
    if (LeftHandIK) {
        // The hands are pulled to the gun only if it has hand points; at weight 0 the animation
        // alone moves them.
        SetHandWeights(handGunObject && handGunObject->LeftHendIKPos ? 1 : 0);
        if (handGunObject) SyncHands();
    }
    SetHealth();
}

void Controller::Arm(const Asset<GunsBehavious>& weapon, int step) {
    // The gun's data is read from this clone, not from the asset passed in.
    gunsBehavious = StaticData::CloneScriptable(weapon);
    GunPrefab = gunsBehavious->GunPrefab.Instantiate(*gunEquipPosition);
    handGunObject = GunPrefab->FindInChildren<GunManager>();
    handGunObject->InitializeGunData(gunsBehavious->UpgradeData.at(step)->gunData, *this);
}

void Controller::SetHandWeights(float weight) {
    LeftHandIK->weight = RightHandIK->weight = weight;
}

// Works in one of two directions: a gun with hand points leads both hands, while a gun without
// them follows the right hand. Callers check that there is a gun.
void Controller::SyncHands() {
    if (!LeftHandIKTarget) return;
    const GunManager& gun = *handGunObject;
    if (!gun.LeftHendIKPos) return MatchPose(*GunPrefab, *RightHandTrans);
    MatchPose(*LeftHandIKTarget, *gun.LeftHendIKPos);
    MatchPose(*RightHandIKTarget, *gun.RightHandIKPos);
}

void Controller::ReleaseHands() {
    if (!LeftHandIK) return;
    SetHandWeights(0);
    // The gun is only hidden and its references stay, so a later SetWeapon can still destroy it.
    if (handGunObject) handGunObject->Object().SetActive(false);
}

void Controller::SetState(EnemyState state) {
    currentState = state;
    if (!controllerAnim) return;
    // Death has its own animator flag, so the state number keeps its last value.
    if (state == EnemyState::Dead) return controllerAnim->SetBool("isDie", true);
    controllerAnim->SetInteger(kStateParameter, int(state));
}

void Controller::OnFirstFrame() {
    if (controllerAnim) NormalScale = controllerAnim->Object().LocalScale();
}

void Controller::OnFrame() {
    const GamePlayManager& level = *GamePlayManager::instance;
    if (IsDead() || !level.IsPlaying()) {
        // The bar disappears only when the game has ended; a dead unit or a paused game doesn't
        // hide it here.
        if (level._gameState == GameState::End && healthBarManager) healthBarManager->Object().SetActive(false);
    } else if (handGunObject) {
        SyncHands();
        handGunObject->Fire();
    } else if (isInAttackRange) {
        attack.StartAttack(*this, EnemyObject.Get());
    }
}

void Controller::OnAfterFrame() {
    if (healthBarManager) healthBarManager->UpdateHealthBarPosition(*HealthBarObject);
}

void Controller::OnEnterAttackRange(Controller& obj) {
    EnemyObject = obj;
    isInAttackRange = true;
}

void Controller::OnExitAttackRange(Controller&) {
    isInAttackRange = false;
}

void Controller::TakeDamage(float damage, DamageType damageType, Vec3 point, SceneObject& transform,
                            Controller* controllerData) {
    healthBarManager->TakeDamage(damage, damageType, point, transform, controllerData, *this);
}

void Controller::DecideDamage(float damage, DamageType damageType) {
    healthBarManager->DecideDamage(damage, damageType);
}

// Four contact events lead here, and a lasting collision does so repeatedly. The `isDie` test
// keeps an obstacle already marked as broken from costing health again. Enemies and booster
// obstacles are left out.
void Controller::RunInto(const Collider& other, std::optional<Vec3> point) {
    if (controllerClass.isEnemy || other.Object().layer != int(AllLayers::Obstacles)) return;
    auto* obstacle = StaticData::GetClassFromgameObject<ObstacleController>(other.Object());
    if (!obstacle || obstacle->isDie || obstacle->obstacleData.obstacleType == ObstacleType::Booster) return;

    obstacle->GiveWay();
    obstacle->DieObstacle(true);
    // The damage is the health the obstacle holds at this point: with 30 left, the unit is charged
    // 30. Trigger contacts bring no hit point, so the obstacle's point nearest to the unit stands
    // in.
    TakeDamage(obstacle->currentHealth, DamageType::HitObstacle,
               point.value_or(other.ClosestPoint(Object().Position())), other.Object(), this);
}

void Controller::AbilityGainAnimation(bool isDamage) {
    GamePlayManager::instance->PlayAbilityAnimation(isDamage);
}

Routine Controller::StopAbilityGainAnimation(float time) {
    // The effect plays on for `time` seconds before it is stopped and hidden.
    co_await Seconds{time};
    AbilityGainObject->Stop();
    AbilityGainObject->Object().SetActive(false);
}

} // namespace TavroZumbit
